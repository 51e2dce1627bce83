// One application for the whole test program: offscreen, with its own configuration and
// data folders, and scripted answers in place of every dialog.
#include "acces.h"
#include "modales_script.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {
TModalesScript *script = nullptr;
}

TModalesScript &Script() { return *script; }

TAssociationScript &AssociationScript() { return static_cast<TAssociationScript &>(Application().Association()); }

int main(int argc, char **argv)
{
    // Set before the application exists: test discovery runs this program too.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir dossier;
    qputenv("XDG_CONFIG_HOME", (dossier.path() + QStringLiteral("/config")).toLocal8Bit());
    qputenv("XDG_DATA_HOME", (dossier.path() + QStringLiteral("/data")).toLocal8Bit());
    ::testing::InitGoogleTest(&argc, argv);
    TApplication application(argc, argv, IdentiteGorvane());
    application.Title = TitreProgramme;
    TAccesTest::CheminParametres(application) = dossier.path() + QStringLiteral("/GRV.ini");
    auto modales = std::make_unique<TModalesScript>();
    script = modales.get();
    application.RemplacerModales(std::move(modales));
    application.RemplacerAssociation(std::make_unique<TAssociationScript>());
    return RUN_ALL_TESTS();
}
