// One application for the whole test program: offscreen, with its own configuration and
// data folders, and scripted answers in place of every dialog.
#include "complements/accessiblegrille.h"
#include "complements/application.h"
#include "complements/traductions.h"
#include "forms/couleurs_f.h"
#include "forms/main_f.h"
#include "modales_script.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {
TModalesScript *script = nullptr;
}

TModalesScript &Script() { return *script; }

int main(int argc, char **argv)
{
    // Set before the application exists: test discovery runs this program too.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir dossier;
    qputenv("XDG_CONFIG_HOME", (dossier.path() + QStringLiteral("/config")).toLocal8Bit());
    qputenv("XDG_DATA_HOME", (dossier.path() + QStringLiteral("/data")).toLocal8Bit());
    ::testing::InitGoogleTest(&argc, argv);
    TModalesScript modales;
    script = &modales;
    TApplication application(argc, argv, TitreProgramme, modales);
    InstallerTraductions(application);
    InstallerAccessibilite();
    DefinirCouleursPersonnalisees();
    return RUN_ALL_TESTS();
}
