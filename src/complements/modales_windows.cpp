// The modal seam's parts of its own on Windows: Windows' own file and colour dialogs, called
// directly. Qt's QFileDialog, even showing Windows' dialog, writes its history and last folder
// into HKEY_CURRENT_USER\Software\QtProject as it closes, through QSettings in the registry,
// which no switch redirects; the game writes nothing the player did not ask for.
#include "complements/modales.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

#include <array>
#include <memory>
#include <string>
#include <vector>

#include <windows.h>

#include <commdlg.h>
#include <shobjidl.h>

namespace {

// The dialog's sixteen custom colours, two rows of eight, for the run: the slots the game
// proposes, then as the player leaves them. Kept here rather than in Qt's colour chooser,
// which reads and writes them through the registry.
std::array<COLORREF, 16> couleursPersonnalisees{};

// Releases a COM object whatever happens.
struct Liberer {
    void operator()(IUnknown *objet) const { objet->Release(); }
};
template <typename T> using Com = std::unique_ptr<T, Liberer>;

// The window a dialog of parent belongs to, which it keeps disabled while it is shown.
HWND proprietaire(QWidget *parent) { return parent ? reinterpret_cast<HWND>(parent->window()->winId()) : nullptr; }

// Qt's name filters ("Parties de Gorvane (*.grv) (*.grv)": a name, then its patterns between
// the last parentheses) as Windows' dialog takes them.
struct Filtre {
    std::wstring nom;
    std::wstring motifs;
};
std::vector<Filtre> filtresWindows(const QStringList &filtres)
{
    static const QRegularExpression forme(QStringLiteral("^(.*)\\(([^()]*)\\)\\s*$"));
    std::vector<Filtre> resultat;
    for (const QString &filtre : filtres) {
        const QRegularExpressionMatch m = forme.match(filtre);
        const QString nom = m.hasMatch() ? m.captured(1).trimmed() : filtre;
        const QString motifs =
            m.hasMatch() ? m.captured(2).simplified().replace(QLatin1Char(' '), QLatin1Char(';')) : QStringLiteral("*");
        resultat.push_back({nom.toStdWString(), motifs.toStdWString()});
    }
    return resultat;
}

}  // namespace

void DefinirCouleurPersonnalisee(int k, const QColor &couleur)
{
    couleursPersonnalisees.at(static_cast<size_t>(k)) = RGB(couleur.red(), couleur.green(), couleur.blue());
}

// Neither Qt's file dialog nor its colour chooser is made here: nothing of Qt's to keep out.
TModalesPlateforme::TModalesPlateforme() = default;

QColor TModalesPlateforme::Couleur(QWidget *parent, const QColor &depart)
{
    CHOOSECOLORW boite{};
    boite.lStructSize = sizeof(boite);
    boite.hwndOwner = proprietaire(parent);
    boite.rgbResult = RGB(depart.red(), depart.green(), depart.blue());
    boite.lpCustColors = couleursPersonnalisees.data();
    boite.Flags = CC_RGBINIT;
    // Windows' own modal loop: Qt's timers still tick inside it, as in Qt's own dialogs.
    if (!::ChooseColorW(&boite))
        return {};
    return QColor(GetRValue(boite.rgbResult), GetGValue(boite.rgbResult), GetBValue(boite.rgbResult));
}

QString TModalesPlateforme::Fichier(QWidget *parent, const TDemandeFichier &demande)
{
    const bool ouvrir = demande.Mode == QFileDialog::AcceptOpen;
    IFileDialog *brut = nullptr;
    if (FAILED(::CoCreateInstance(ouvrir ? CLSID_FileOpenDialog : CLSID_FileSaveDialog, nullptr, CLSCTX_INPROC_SERVER,
                                  IID_IFileDialog, reinterpret_cast<void **>(&brut))))
        return {};
    const Com<IFileDialog> boite(brut);
    boite->SetTitle(demande.Titre.toStdWString().c_str());
    // Any name the player types: no question before replacing a file, none for a missing one.
    FILEOPENDIALOGOPTIONS options = 0;
    boite->GetOptions(&options);
    boite->SetOptions((options | FOS_FORCEFILESYSTEM | FOS_NOCHANGEDIR) & ~(FOS_OVERWRITEPROMPT | FOS_FILEMUSTEXIST));
    const std::vector<Filtre> filtres = filtresWindows(demande.Filtres);
    std::vector<COMDLG_FILTERSPEC> specs;
    for (const Filtre &f : filtres)
        specs.push_back({f.nom.c_str(), f.motifs.c_str()});
    if (!specs.empty()) {
        boite->SetFileTypes(static_cast<UINT>(specs.size()), specs.data());
        boite->SetFileTypeIndex(1);
    }
    if (!demande.ExtensionDefaut.isEmpty())
        boite->SetDefaultExtension(demande.ExtensionDefaut.toStdWString().c_str());
    // On the name last confirmed, else in the current folder, as Qt's dialog opens.
    const QFileInfo depart(demande.Depart.isEmpty() ? QDir::currentPath() + QLatin1Char('/') : demande.Depart);
    IShellItem *dossier = nullptr;
    if (SUCCEEDED(::SHCreateItemFromParsingName(QDir::toNativeSeparators(depart.absolutePath()).toStdWString().c_str(),
                                                nullptr, IID_IShellItem, reinterpret_cast<void **>(&dossier)))) {
        boite->SetFolder(dossier);
        dossier->Release();
    }
    if (!depart.fileName().isEmpty())
        boite->SetFileName(depart.fileName().toStdWString().c_str());
    IShellItem *choisi = nullptr;
    if (FAILED(boite->Show(proprietaire(parent))) || FAILED(boite->GetResult(&choisi)))
        return {};
    const Com<IShellItem> element(choisi);
    PWSTR chemin = nullptr;
    if (FAILED(element->GetDisplayName(SIGDN_FILESYSPATH, &chemin)))
        return {};
    const std::unique_ptr<wchar_t, decltype(&::CoTaskMemFree)> libere(chemin, ::CoTaskMemFree);
    // In Qt's form, as its own dialog gives it.
    return QDir::fromNativeSeparators(QString::fromWCharArray(chemin));
}
