// What voixlecteur does on Windows alone: the news raised as a UI Automation notification.
#ifndef GRV_COMPLEMENTS_VOIXLECTEUR_WINDOWS_H
#define GRV_COMPLEMENTS_VOIXLECTEUR_WINDOWS_H

#include <windows.h>

#include <uiautomationcore.h>

// UiaRaiseNotificationEvent as UIAutomationCore.dll exports it from Windows 10 1709 on (its
// kind and processing as ints: MinGW-w64's headers lack the call and its enums).
using TLeverNotification = HRESULT(WINAPI *)(IRawElementProviderSimple *provider, int genre, int traitement,
                                             BSTR texte, BSTR activite);

// The call in use: the system's, looked up once, null where the system lacks it. A test may
// put its own in before the first text.
TLeverNotification &LeverNotification();

// The kind and processing the game's news are raised with: a move done, and only the latest
// said when several come before the reader speaks.
constexpr int GenreNotification = 2;       // NotificationKind_ActionCompleted
constexpr int TraitementNotification = 3;  // NotificationProcessing_MostRecent
// Names the game's news among a reader's notifications.
constexpr wchar_t ActiviteNotification[] = L"Gorvane.Partie";

#endif
