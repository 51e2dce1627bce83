// What the digit row's keys type in the X server's layout, read from its keymap on Linux and
// from Windows' keyboard layout under Wine, which takes it from the X server: clavier.sh sets
// a layout, then runs this with its name in GRV_DISPOSITION.
#include "complements/chiffresparposition.h"

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QHash>
#include <QtGlobal>

TEST(CaractereDuChiffre, namesWhatTheDigitRowTypesInTheLayoutInUse)
{
    // Keys 1 to 7 without a modifier.
    const QHash<QString, QString> dispositions = {
        {QStringLiteral("fr"), QStringLiteral("&é\"'(-è")},
        {QStringLiteral("us"), QStringLiteral("1234567")},
    };
    const QString disposition = qEnvironmentVariable("GRV_DISPOSITION");
    ASSERT_TRUE(dispositions.contains(disposition)) << "GRV_DISPOSITION: " << disposition.toStdString();
    const QString attendus = dispositions.value(disposition);
#ifndef _WIN32
    // The keymap is asked through the application's connection to the X server.
    int argc = 1;
    char nom[] = "test_clavier";
    char *argv[] = {nom, nullptr};
    QGuiApplication application(argc, argv);
#endif
    for (int chiffre = 1; chiffre <= 7; ++chiffre)
        EXPECT_EQ(CaractereDuChiffre(chiffre).toStdString(), attendus.mid(chiffre - 1, 1).toStdString())
            << "key " << chiffre << " under " << disposition.toStdString();
    // Outside the row's digits the key is nobody's.
    EXPECT_TRUE(CaractereDuChiffre(0).isEmpty());
    EXPECT_TRUE(CaractereDuChiffre(10).isEmpty());
}
