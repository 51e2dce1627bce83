// Texts for readers on Windows. Qt 6.4's UI Automation bridge carries the names it is told
// of, but raises nothing for a changed description: a reader would hear a move only when it
// read the cell again. The text goes beside Qt's event as a UI Automation notification on the
// window's element, which readers speak at once, the standard way since Windows 10 1709.
// Without the call (older systems, Wine 8), Qt's standard events alone.
#include "complements/voixlecteur_windows.h"
#include "complements/voixlecteur_plateforme.h"

#include <QLoggingCategory>
#include <QWidget>
#include <QWindow>

#include <oleauto.h>

Q_LOGGING_CATEGORY(lcLecteur, "grv.lecteur")

namespace {

using THoteDeFenetre = HRESULT(WINAPI *)(HWND fenetre, IRawElementProviderSimple **fournisseur);

// UIAutomationCore from the system's folder only, never a DLL beside the program.
HMODULE automatisation()
{
    static const HMODULE module = ::LoadLibraryExW(L"uiautomationcore.dll", nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32);
    return module;
}

template <typename F> F fonction(const char *nom)
{
    return automatisation() ? reinterpret_cast<F>(reinterpret_cast<void *>(::GetProcAddress(automatisation(), nom)))
                            : nullptr;
}

// The window the object is shown in: its own, or its widget's, or, for a part with no
// widget (a piece of news), its nearest ancestor's.
QWindow *fenetreDe(QAccessibleInterface *iface)
{
    for (; iface; iface = iface->parent()) {
        if (QWindow *w = iface->window())
            return w;
        if (auto *widget = qobject_cast<QWidget *>(iface->object()))
            return widget->window()->windowHandle();
    }
    return nullptr;
}

// texte raised as a UI Automation notification on the element of iface's window.
void lever(QAccessibleInterface *iface, const QString &texte)
{
    const QWindow *fenetre = fenetreDe(iface);
    const auto hote = fonction<THoteDeFenetre>("UiaHostProviderFromHwnd");
    IRawElementProviderSimple *fournisseur = nullptr;
    if (!LeverNotification() || !fenetre || !hote ||
        FAILED(hote(reinterpret_cast<HWND>(fenetre->winId()), &fournisseur)) || !fournisseur)
        return;
    const BSTR dit =
        ::SysAllocStringLen(reinterpret_cast<const OLECHAR *>(texte.utf16()), static_cast<UINT>(texte.size()));
    const BSTR activite = ::SysAllocString(ActiviteNotification);
    LeverNotification()(fournisseur, GenreNotification, TraitementNotification, dit, activite);
    ::SysFreeString(activite);
    ::SysFreeString(dit);
    fournisseur->Release();
}

}  // namespace

TLeverNotification &LeverNotification()
{
    static TLeverNotification lever = fonction<TLeverNotification>("UiaRaiseNotificationEvent");
    return lever;
}

TPolitiqueLecteur PolitiquePlateforme(bool)
{
    // The Qt this build uses (6.4) has no announcement: the game raises UI Automation's own.
    TPolitiqueLecteur politique;
    if (LeverNotification() && fonction<THoteDeFenetre>("UiaHostProviderFromHwnd")) {
        politique.Voie = TVoieLecteur::NotificationUia;
        return politique;
    }
    qCWarning(lcLecteur).noquote()
        << "Lecteur d'écran : Windows n'offre pas UiaRaiseNotificationEvent ; les annonces du jeu passent par les "
           "seuls événements standard, qu'un lecteur peut taire.";
    politique.Voie = TVoieLecteur::EvenementsStandard;
    return politique;
}

void EnvoyerSurLeBus(QAccessibleInterface *iface, QAccessible::Event type, const QString &texte)
{
    // A new name Qt's bridge raises itself; a description said at once (the colour dialog's
    // words) is news.
    if (type == QAccessible::DescriptionChanged && !texte.isEmpty())
        lever(iface, texte);
}

void AnnoncerSurLaPlateforme(QAccessibleInterface *nouvelle, const QString &texte)
{
    // Qt's UI Automation bridge raises nothing for a notification that shows: the game's
    // news, raised as UI Automation's own.
    if (QAccessible::isActive())
        lever(nouvelle, texte);
}
