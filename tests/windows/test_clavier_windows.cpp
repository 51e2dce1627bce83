// What the digit row's keys type, as Windows' keyboard layout says, which Wine takes from the
// X server's keymap: clavier.sh sets a layout, then runs this with its name in GRV_DISPOSITION.
#include "complements/chiffresparposition.h"

#include <gtest/gtest.h>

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
    for (int chiffre = 1; chiffre <= 7; ++chiffre)
        EXPECT_EQ(CaractereDuChiffre(chiffre).toStdString(), attendus.mid(chiffre - 1, 1).toStdString())
            << "key " << chiffre << " under " << disposition.toStdString();
    // Outside the row's digits the key is nobody's.
    EXPECT_TRUE(CaractereDuChiffre(0).isEmpty());
    EXPECT_TRUE(CaractereDuChiffre(10).isEmpty());
}
