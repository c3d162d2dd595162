#pragma once
// The personal dictionary's editor as the application makes it: the
// editor's logic over the process's dictionary store, its window through
// the bridge, the states of typed words asked of an analyser of its own,
// and the requests of the application (IAjoutDico: the corrector's word to
// add, its batch of words) and of its menus (IEchangeDicoPerso). Closing
// the window hands the changed words to the open correctors, which check
// their sentences again.

#include <memory>

#include "app/shell/FabriquesAppli.h"
#include "app/shell/IEchangeDicoPerso.h"
#include "dictionaries/personal/AjoutDico.h"

class Analex;
class FenAjoutDicoEcran;

class EditeurDicoPerso : public AjoutDico, public IAjoutDico, public IEchangeDicoPerso {
public:
    // The application's two makers: the editor, then its window's bridge
    // (made with the editor, handed over by the second maker).
    static void Installe();

    EditeurDicoPerso(FenAjoutDicoEcran& fenetre, DicoUsagerDisque& dico, std::unique_ptr<Analex> analex);
    ~EditeurDicoPerso() override;

    // The window shown, with the word (Mac Roman) asked to be added when it
    // is not empty (of the category `categorie`, 0 guessed).
    void OuvreEditeur(const char* mot, int mode, int categorie, int a, int b, int c, int d, int e) override;
    // The corrector's batch: lines of a word, a tab, a label, a CR.
    void ImporteTexte(const std::string& texte) override;

    bool ChoisisFichierImport(std::string& chemin) override;
    void Importe(const std::string& chemin) override;
    bool ChoisisFichierExport(std::string& chemin, int& format) override;
    void Exporte(const std::string& chemin, int format) override;

private:
    FenAjoutDicoEcran& monPont;
    std::unique_ptr<Analex> monAnalex;
};
