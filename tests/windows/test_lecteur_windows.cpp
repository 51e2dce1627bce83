// The screen reader's door on Windows: news, said through DireAuLecteur or shown in a status
// bar, are raised as a UI Automation notification with the very text, on the element of the
// object's window, as
// Windows' own UI Automation would pass them to a reader. Wine 8's UIAutomationCore has no
// UiaRaiseNotificationEvent, so the call is taken at the door and looked at there.
#include "complements/accessiblegrille.h"
#include "complements/voixlecteur.h"
#include "complements/voixlecteur_windows.h"

#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QStatusBar>

#include <gtest/gtest.h>

#include <iostream>
#include <string>
#include <vector>

#include <uiautomationclient.h>

namespace {

constexpr LPARAM ObjetRacineUia = -25;  // UiaRootObjectId, whose header does not build as C++

struct Levee {
    std::wstring texte;
    std::wstring activite;
    int genre;
    int traitement;
    HWND fenetre;  // the window the element stands for, from the element itself
};
std::vector<Levee> levees;

HRESULT WINAPI enregistrer(IRawElementProviderSimple *fournisseur, int genre, int traitement, BSTR texte, BSTR activite)
{
    VARIANT poignee;
    ::VariantInit(&poignee);
    HWND fenetre = nullptr;
    if (fournisseur && SUCCEEDED(fournisseur->GetPropertyValue(UIA_NativeWindowHandlePropertyId, &poignee)) &&
        poignee.vt == VT_I4)
        fenetre = reinterpret_cast<HWND>(static_cast<LONG_PTR>(poignee.lVal));
    ::VariantClear(&poignee);
    levees.push_back({std::wstring(texte, ::SysStringLen(texte)), std::wstring(activite, ::SysStringLen(activite)),
                      genre, traitement, fenetre});
    return S_OK;
}

TEST(NotificationUia, newsAreRaisedWithTheirTextOnTheWindowsElementAndNamesAreLeftToQt)
{
    int argc = 1;
    char nom[] = "test_lecteur";
    char *argv[] = {nom, nullptr};
    QApplication application(argc, argv);
    std::cout << "UiaRaiseNotificationEvent in this system's UIAutomationCore: "
              << (LeverNotification() ? "present" : "absent") << std::endl;
    LeverNotification() = enregistrer;

    QWidget fenetre;
    auto *cellule = new QLabel(QStringLiteral("Colonne 4"), &fenetre);
    fenetre.show();
    // A UI Automation client asking for the window's element, as a reader does: Qt's bridge
    // answers, and accessibility is active from then on.
    ::SendMessageW(reinterpret_cast<HWND>(fenetre.winId()), WM_GETOBJECT, 0, ObjetRacineUia);
    ASSERT_TRUE(QAccessible::isActive());
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(cellule);
    const QString nouvelle = QStringLiteral("Joueur 1 en colonne 4, ligne 1. À Joueur 2.");
    DireAuLecteur(iface, QAccessible::NameChanged, QStringLiteral("Colonne 4, jaune"));
    DireAuLecteur(iface, QAccessible::DescriptionChanged, nouvelle);
    DireAuLecteur(iface, QAccessible::DescriptionChanged, QString());

    EXPECT_EQ(VoieLecteur(), TVoieLecteur::NotificationUia);
    ASSERT_EQ(levees.size(), 1u);
    EXPECT_EQ(levees[0].texte, nouvelle.toStdWString());
    EXPECT_EQ(levees[0].fenetre, reinterpret_cast<HWND>(fenetre.winId()));
    EXPECT_EQ(levees[0].activite, std::wstring(ActiviteNotification));
    EXPECT_EQ(levees[0].genre, GenreNotification);
    EXPECT_EQ(levees[0].traitement, TraitementNotification);

    // The game's news, shown in its window's status bar: raised on that window's element.
    QMainWindow principale;
    auto *barre = new QStatusBar;
    principale.setStatusBar(barre);
    ExposerBarreEtat(barre, [] { return QString(); });
    principale.show();
    ::SendMessageW(reinterpret_cast<HWND>(principale.winId()), WM_GETOBJECT, 0, ObjetRacineUia);
    const QString coup = QStringLiteral("Joueur 2 en colonne 3, ligne 1. Au tour du joueur 1.");
    AnnoncerSurBarre(barre, coup);
    ASSERT_EQ(levees.size(), 2u);
    EXPECT_EQ(levees[1].texte, coup.toStdWString());
    EXPECT_EQ(levees[1].fenetre, reinterpret_cast<HWND>(principale.winId()));
}

}  // namespace
