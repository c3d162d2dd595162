// The program on a text for the screen tests: the application launched,
// the text in a document of the process, its corrector opened; and the
// example text they read.

#pragma once

#include <fstream>
#include <sstream>
#include <string>

#include "app/corrector/CtrlCorrecteur.h"
#include "app/corrector/window/FenCorrecteur.h"
#include "app/corrector/window/FenCorrecteurCocoa.h"
#include "app/shell/AppliElvorin.h"
#include "app/shell/CtrlApp.h"
#include "app/shell/DDialogue.h"
#include "app/shell/TexoDocument.h"
#include "base/text/UniChaine.h"
#include "platform/ui/Fenetre.h"
#include "tests/app/shell/gtk/ProgrammeLance.h"

namespace essai_ecran {

inline std::string Exemple()
{
    return Lis(std::string(ELVORIN_SOURCES_ESSAI) + "/exemples/texte.txt");
}

struct Programme {
    // With a file's path, the text is opened as the program opens that
    // file (the document named after it).
    explicit Programme(const std::string& texte, const std::string& chemin = {})
    {
        application.Lance();
        document.windowControllerDidLoadNib();
        if (!chemin.empty()) {
            document.OuvreTexteDeFichier(texte, chemin);
            document.doCmdCorrecteur();
            return;
        }
        const UniChaine u(texte.c_str(), UniChaine::kCodageUTF8);
        document.textView->replaceCharactersInRange(
            0, 0,
            std::u16string(reinterpret_cast<const char16_t*>(u.PreteUniCString()), static_cast<size_t>(u.Longueur())));
        document.textView->MetsSelection(0, 0);
        document.doCmdCorrecteur();
    }
    ~Programme()
    {
        if (CtrlCorrecteur* c = Ctrl()) c->FermeCorrecteur(false);
        document.close();
    }
    Programme(const Programme&) = delete;
    Programme& operator=(const Programme&) = delete;

    CtrlCorrecteur* Ctrl() const
    {
        AppliElvorin* a = application.DonneAppli();
        return a != nullptr ? a->DonneDernierCorrecteur() : nullptr;
    }
    FenCorrecteur* Fen() const
    {
        CtrlCorrecteur* c = Ctrl();
        return c != nullptr ? dynamic_cast<FenCorrecteur*>(c->DonneFenetre()) : nullptr;
    }
    FenCorrecteurCocoa* Cocoa() const { return Fen() != nullptr ? Fen()->DonneControleurCocoa() : nullptr; }
    plat::ui::Fenetre* Fenetre() const { return Fen() != nullptr ? Fen()->DonneFenetre() : nullptr; }
    // Every sentence shown.
    bool Pret() const
    {
        CtrlCorrecteur* c = Ctrl();
        return c != nullptr && Fenetre() != nullptr && c->DonneNbFinsAnalyse() > 0;
    }
    // Installed before the application, which takes the makers when made.
    struct Installations {
        Installations()
        {
            DDialogue::InstalleTableAlertes();
            FenCorrecteur::Installe();
        }
    } installations;
    CtrlApp application;
    TexoDocument document;
};

}  // namespace essai_ecran
