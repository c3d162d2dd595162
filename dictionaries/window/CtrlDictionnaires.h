#pragma once
// The base of the controller of every dictionary work (definitions,
// synonyms, conjugation...). A controller takes the consulted word, counts
// cheaply at once, computes its results only when the window shows its work
// (monCalculRequis), creates and restores the consultation states of its
// work, and follows the links clicked in its articles. It never touches the
// window: it tells it through IFenOuvrages, reached through its owner, the
// set of works.
//
// A concrete controller follows this contract:
// - ChangeMot (record, text): monNbResultats -1 and monCalculRequis set; its
//   own results cleared; the window's OuvrageInitialiseOptions; the word
//   kept (a copy of the record, or the text for the pattern works); then
//   CompteResultats. No record and an empty text clear the word.
// - CalculeResultats: false at once when no computation is required;
//   otherwise compute, clear monCalculRequis, then the window's
//   OuvrageDemandeReaffichage (so that a window asking again at once gets
//   false and nothing computed twice), and true.
// - CreeEtat: its own state class with its options, the window's
//   OuvrageProduitEtat, returned to the caller who owns it.
// - RestaureEtat (state): the options of a state of its own class copied
//   back (monCalculRequis when one changed); in every case the window's
//   OuvrageRetablitEtat (this base does only that).

#include <cstdint>
#include <list>
#include <vector>

#include "base/text/UniChaine.h"
#include "dictionaries/InterfaceAnalex.h"
#include "dictionaries/window/EtatAbstrait.h"
#include "dictionaries/window/ImageCommune.h"
#include "dictionaries/window/TexoDefs.h"

class CtrlOuvrages;
class IFenOuvrages;

class CtrlDictionnaires {
public:
    using Fiche = InterfaceAnalexAbs::MotResultat;

    // One line of a work's result list, owning the record it was built from.
    class MotResultat {
    public:
        // From a record (copied): the listed text is its written form, or
        // its form with affixes when asked; the frequency of its engine
        // reading through the query interface when one is given.
        explicit MotResultat(const Fiche& fiche, bool avecAffixes = false, InterfaceAnalex* interface = nullptr);
        MotResultat(const MotResultat&) = delete;
        MotResultat& operator=(const MotResultat&) = delete;
        virtual ~MotResultat();

        UniChaine monTexte;
        UniChaine maCategorie;
        UniChaine maCategoriePourTri;
        // The record's freq when not 0, else the frequency its engine reading
        // gives, else -1.
        std::int32_t maFrequence = -1;
        std::uint32_t monMasque = 0;
        Fiche* monMotResultat = nullptr;
    };
    using ListeResultats = std::vector<MotResultat*>;

    // The icon of every work until it loads its own.
    static constexpr const char* kNomIcone = "IconeDictionnaire24.png";

    CtrlDictionnaires(CtrlOuvrages* ctrlOuvrages, CtrlDictionnaires* ctrlDefinitions);
    explicit CtrlDictionnaires(CtrlOuvrages* ctrlOuvrages);
    CtrlDictionnaires(const CtrlDictionnaires&) = delete;
    CtrlDictionnaires& operator=(const CtrlDictionnaires&) = delete;
    virtual ~CtrlDictionnaires();

    // ---- Operations, in their table's order

    // Before a count is asked or a state restored: nothing here.
    virtual void Actualise();
    // The noun of the result list for that count (-1: not counted).
    virtual UniChaine DonneTitreResultats(std::int32_t nb) = 0;
    virtual UniChaine DonneTexteComplementaire(int mode);
    // The heading of the results for the word (bold when asked).
    virtual UniChaine DonneTexteResultat(UniChaine mot, bool gras) = 0;
    // 0; 1 for the works that search by text, 2 for the encyclopedia.
    virtual std::int32_t DonneGenreOuvrage();
    virtual std::int32_t DonneGenreAffichage();
    virtual TexoDefs::eTypeDictionnaire DonneTypeDictionnaire() = 0;
    virtual ImageCommune* DonneImage();
    // The work may give way to the definitions after a search: not the works
    // that search by text.
    virtual bool PeutCederLaPlace();
    virtual std::int32_t DonneNbResultats();
    virtual bool AResultats();
    virtual bool CalculeResultats() = 0;
    // Works that count cheaply set monNbResultats here.
    virtual void CompteResultats();
    virtual void ChangeMot(const Fiche* resultat, const UniChaine& texte) = 0;
    // Works that search by pattern take the typed text here.
    virtual void ChangeMotTexte(const UniChaine& texte);
    virtual void MetsTexteAnnexe(const UniChaine& texte);
    virtual UniChaine DonneTexteAnnexe();
    virtual CtrlDictionnaires* DonneCtrlDefinitions();
    virtual void ChangeSelection(const Fiche* ligne, const UniChaine& texte);
    // The selection's text, else the default word.
    virtual UniChaine DonneMotSelectionne();
    // The record of the selected line (works with a list); null here.
    virtual Fiche* DonneMotResultatSelectionne();
    // The written form of the consulted word; empty without one.
    virtual UniChaine DonneMotParDefaut();
    virtual const UniChaine& DonneTexteArticle();
    virtual const ListeResultats* DonneListeResultats();
    // Every list of the work's results, for the works that show several
    // (a list a family); null here.
    virtual const std::vector<ListeResultats*>* DonneListesResultats();
    // The canonical form with its affixes (in bold when asked), " (", the
    // category and ")"; empty without a word or a canonical form.
    virtual UniChaine DonneTexteLigneResultat(bool gras);
    // The forms that can replace the consulted word in the user's text: the
    // selected word's, in the consulted word's inflection, through the query
    // interface; without a selected record or a consulted word, or when the
    // interface knows no form, the selected text alone (default index 0).
    virtual void DonneMotsRemplacement(std::int32_t* indexDefaut, std::list<UniChaine>& formes);
    virtual bool EstSecondaire();
    virtual void MetsSecondaire(bool secondaire);
    // A new variant requires a computation; the same leaves everything.
    virtual void ChangeVarianteXSL(const UniChaine& variante);
    virtual void MetsFormeSurlignee(const UniChaine& forme, int options, bool motEntier);
    virtual EtatAbstrait* CreeEtat() = 0;
    virtual void RestaureEtat(const EtatAbstrait* etat);
    // The application opens the dictionaries on that word and work, with no
    // host agent, no chosen proposal and no flags.
    virtual void OuvreOuvrage(TexoDefs::eTypeDictionnaire type, const UniChaine& mot, const Fiche* resultat);
    // ChangeMotTexte with the text, then CalculeResultats.
    virtual void ConsulteMot(const UniChaine& texte);
    // Follows a link clicked in an article (the link without its scheme):
    // true when its kind is one of the seven of the articles.
    virtual bool TraiteLien(const UniChaine& lien);

    // ---- For the owner and the tabs

    bool EstCalculRequis() const { return monCalculRequis; }
    void MetsCalculRequis() { monCalculRequis = true; }
    const Fiche& DonneMotResultat() const { return monMotResultat; }
    const UniChaine& DonneVarianteXSL() const { return maVarianteXSL; }
    CtrlOuvrages* DonneCtrlOuvrages() const { return monCtrlOuvrages; }
    InterfaceAnalex& DonneInterfaceAnalex() { return monInterfaceAnalex; }
    // The text between "<b>" and "</b>" when bold is asked, else as it is.
    static UniChaine EnGras(const UniChaine& texte, bool gras);

protected:
    // The window of the owner; null without owner or window.
    IFenOuvrages* DonneAfficheur() const;
    // A new record of a link's word: its numbers and its text, completed
    // from the lexicon when it has the word (kept as given otherwise).
    Fiche* CreeMotResultatLien(std::int32_t noMot, std::int32_t noCateg, const UniChaine& mot);
    // A new state's work, word (the default word) and a copy of the
    // consulted record (none without one).
    void RemplisEtat(EtatAbstrait& etat);
    // This controller is the active work of its set of works.
    bool EstOuvrageActif() const;
    // The side-pane definitions show the line's record when it holds a word,
    // else the consulted word; computed at once when this work is active.
    void MontreDansPanneau(const Fiche* ligne);
    // The word a heading shows: without a given word, the consulted word's
    // line (bold when asked) and nb the work's count; else the given word
    // and nb -1.
    UniChaine DonneMotMontre(const UniChaine& mot, bool gras, std::int32_t& nb);
    // The heading of that word: the noun of its count, then, when a word is
    // shown, `liaison` (`liaisonSansResultat` for a count of 0) and the word.
    UniChaine DonneEnTete(const UniChaine& mot, bool gras, const char* liaison, const char* liaisonSansResultat);
    // A personal-dictionary link of the definitions article ("dicoperso_"
    // number "_" word) asks the application to add its word, the number
    // negated: true for such a link with a word, false for any other.
    static bool AjouteMotDicoPersoDuLien(const UniChaine& lien);
    // Deletes the lines and empties the list.
    static void VideListe(ListeResultats& liste);

    InterfaceAnalex monInterfaceAnalex;
    Fiche monMotResultat;
    std::int32_t monNbResultats = 0;
    bool monCalculRequis = false;
    ImageCommune monIcone;
    CtrlOuvrages* monCtrlOuvrages;
    UniChaine monTexteSelection;
    UniChaine monTexteAnnexe;
    UniChaine maVarianteXSL;
    bool estSecondaire = false;
    CtrlDictionnaires* monCtrlDefinitions;
};

// Completes a record that holds a word through the controller's query
// interface (its engine reading set); nothing for an empty record.
void CompleteMotResultatSiRempli(CtrlDictionnaires& ctrl, InterfaceAnalexAbs::MotResultat& resultat);
