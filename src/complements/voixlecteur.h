// voixlecteur: the one door by which a text reaches a screen reader at once: the news, and the
// new name or description of an object; and the one place that says how, on this run, for the
// Qt that runs and the readers of its platform (the reader policy below).
#ifndef GRV_COMPLEMENTS_VOIXLECTEUR_H
#define GRV_COMPLEMENTS_VOIXLECTEUR_H

#include <QAccessible>
#include <QString>

// How a text reaches a reader: with Qt's standard events, and
// - BusDeQt: the new name or description sent beside them on Qt's own accessibility-bus
//   connection (Qt before 6.8 on AT-SPI), the news shown as a notification;
// - Annonce: the news, and a description said at once, raised as Qt's announcement (Qt 6.8
//   and later on AT-SPI), whose events carry the new texts themselves;
// - NotificationUia: the news, and a description said at once, raised as a UI Automation
//   notification (Windows);
// - EvenementsStandard: nothing beside them, where the way above is missing (said once on
//   the error output), the news shown as a notification.
enum class TVoieLecteur { Indeterminee, BusDeQt, Annonce, EvenementsStandard, NotificationUia };

// The reader policy: what the game does for a screen reader beyond Qt's standard events, each
// measure for the reader that needs it. Heard with Orca 43 on Qt 6.4 (Debian 12) and Orca 48 on
// Qt 6.8 (Debian 13), whose words must be the same:
// - The news (Voie). Orca speaks an object of role notification as it shows, wherever it
//   stands, and interrupts itself for it: the news shows as a new notification in the status
//   bar, a new object each time, so that no copy a reader kept of older news is read. Orca 43
//   says a status bar's notification without its role; Orca 48 says "notification" first.
//   Qt 6.8 raises its announcement as AT-SPI's "object:announcement", which Orca 48 speaks as
//   given, alone, interrupting: there the news is announced, by the same new object, and not
//   shown. Orca 43 has no handler for announcements, and runs only with a Qt that has none.
// - The review of the screen (CurseurPourLaRevue). Orca keeps a copy of the screen for its
//   flat review (the keypad) until its focus or the caret of the place it stands on moves:
//   each change of the board moves the caret of an empty text where the reader stands, which
//   Orca does not speak. UI Automation would offer that text to Windows' readers as a document
//   to read: not there.
// - The renamed place (LieuRenommeParLeFocus). Orca 48 reads again the object it stands on
//   when its name changes, which Qt 6.8's events let it hear: a move that fills the cell where
//   the reader stands would say that cell before the news. There the cell is told of by a focus
//   event instead, which Orca takes for the place it stands on already: it drops what it kept
//   of the cell (its name read anew when asked) and says nothing. Orca 43 drops a cell's
//   renaming wherever it stands, and hears it nowhere.
// - The board (the same for all). A grid of role canvas, not a table: Orca reads a table's
//   whole row at every change of row (14 s for seven cells) and a column's header at every
//   change of column. Orca 43 knows a table by its role; Orca 48 also by the table a cell
//   names (Qt 6.8 gives cells AT-SPI's TableCell interface), which the cells therefore leave
//   empty, while the grid still answers by row and column.
struct TPolitiqueLecteur {
    // Found on the first text told while a reader is active.
    TVoieLecteur Voie = TVoieLecteur::Indeterminee;
    bool CurseurPourLaRevue = false;
    bool LieuRenommeParLeFocus = false;
    bool NouvelleAnnoncee() const { return Voie == TVoieLecteur::Annonce; }
};
const TPolitiqueLecteur &PolitiqueLecteur();
TVoieLecteur VoieLecteur();

// Tells readers that the name or the description (type: NameChanged or DescriptionChanged) of
// iface became texte, and makes a description change heard where the reader stands.
void DireAuLecteur(QAccessibleInterface *iface, QAccessible::Event type, const QString &texte);

// Readers speak texte at once, whatever they stand on: nouvelle, a new object of role
// notification that holds it, shows or is announced, as the policy says.
void AnnoncerAuLecteur(QAccessibleInterface *nouvelle, const QString &texte);

// What a reader is given for a visible text: the signs a voice would read aloud said in words
// ("sûr(e)" as "sûr ou sûre", "C++" as "C plus plus", a label's colon left out).
QString TexteParle(const QString &texte);

#endif
