/*
 * Gives the works of the dictionaries their shared behaviour: neutral defaults, the consulted
 * word's record, the header texts and the dispatch of links. A derived work changes the record and
 * computes its results; the methods here read them back through virtual calls, so an override also
 * changes the header, the state and the replacement forms. Links become a new consultation in this
 * work, or a record handed to the application. The window, the application, the definitions pane
 * and the guides can each be absent, and are tested before use.
 */
#include "dictionaries/window/CtrlDictionnaires.h"

#include <cstring>
#include <memory>

#include "base/constants/VocabulaireArticles.h"
#include "dictionaries/articles/XMLGenerateurDefinitions.h"
#include "dictionaries/articles/XMLGenerateurOuvrage.h"
#include "dictionaries/window/CtrlOuvrages.h"
#include "dictionaries/window/IAppliDictionnaires.h"
#include "dictionaries/window/IFenOuvrages.h"
#include "engine/lexicon/ServicesArticles.h"

namespace {

// The length is bounded by the field's size, so a field filled to its last byte, with no
// terminating zero, is not read beyond its end.
UniChaine DepuisMacRoman(const char* texte, std::size_t taille)
{
    return UniChaine(texte, UniChaine::kCodageMacRoman, static_cast<int>(strnlen(texte, taille)));
}

// The text a link carries, its percent escapes decoded.
UniChaine TexteDeLien(const UniChaine& texte)
{
    return texte.DonneChaineDesechappeePourcent(UniChaine());
}

}  // namespace

// ---- A line of a result list

CtrlDictionnaires::MotResultat::MotResultat(const Fiche& fiche, bool avecAffixes, InterfaceAnalex* interface)
    : monTexte(avecAffixes ? fiche.FormeAvecAffixes() : DepuisMacRoman(fiche.mot, sizeof fiche.mot)),
      maCategorie(DepuisMacRoman(fiche.categorieMot, sizeof fiche.categorieMot)),
      maCategoriePourTri(DepuisMacRoman(fiche.categorieMotPourTri, sizeof fiche.categorieMotPourTri)),
      monMasque(fiche.masqueFormat),
      monMotResultat(new Fiche(fiche))
{
    // A frequency already in the record wins. Zero counts as not known and has it calculated from
    // the line's own copy of the record; without an interface the line keeps -1, which stays
    // distinct from a real count.
    if (fiche.freq != 0)
        maFrequence = fiche.freq;
    else if (interface != nullptr)
        maFrequence = interface->CalculeFrequence(*monMotResultat);
    else
        maFrequence = -1;
}

// The line owns the copy of the record made by its constructor, so pointers to that record end
// with the line.
CtrlDictionnaires::MotResultat::~MotResultat()
{
    delete monMotResultat;
}

// ---- The controller

CtrlDictionnaires::CtrlDictionnaires(CtrlOuvrages* ctrlOuvrages, CtrlDictionnaires* ctrlDefinitions)
    : monIcone(kNomIcone), monCtrlOuvrages(ctrlOuvrages), monCtrlDefinitions(ctrlDefinitions)
{
    monMotResultat.EffaceMotResultat();
}

CtrlDictionnaires::CtrlDictionnaires(CtrlOuvrages* ctrlOuvrages) : CtrlDictionnaires(ctrlOuvrages, nullptr) {}

CtrlDictionnaires::~CtrlDictionnaires() = default;

IFenOuvrages* CtrlDictionnaires::DonneAfficheur() const
{
    return monCtrlOuvrages != nullptr ? monCtrlOuvrages->DonneAfficheur() : nullptr;
}

void CtrlDictionnaires::Actualise() {}

UniChaine CtrlDictionnaires::DonneTexteComplementaire(int)
{
    return {};
}

std::int32_t CtrlDictionnaires::DonneGenreOuvrage()
{
    return 0;
}

std::int32_t CtrlDictionnaires::DonneGenreAffichage()
{
    return 0;
}

// The image is a member: the pointer is valid only as long as this controller, and the caller must
// not delete it.
ImageCommune* CtrlDictionnaires::DonneImage()
{
    return &monIcone;
}

// The kind is asked through the virtual call: a work answering 1 keeps its place, while the base's
// own kind, 0, gives it up.
bool CtrlDictionnaires::PeutCederLaPlace()
{
    return DonneGenreOuvrage() != 1;
}

std::int32_t CtrlDictionnaires::DonneNbResultats()
{
    return monNbResultats;
}

// A negative count is treated as no results, like 0.
bool CtrlDictionnaires::AResultats()
{
    return DonneNbResultats() > 0;
}

void CtrlDictionnaires::CompteResultats() {}

void CtrlDictionnaires::ChangeMotTexte(const UniChaine&) {}

void CtrlDictionnaires::MetsTexteAnnexe(const UniChaine& texte)
{
    monTexteAnnexe = texte;
}

UniChaine CtrlDictionnaires::DonneTexteAnnexe()
{
    return monTexteAnnexe;
}

CtrlDictionnaires* CtrlDictionnaires::DonneCtrlDefinitions()
{
    return monCtrlDefinitions;
}

void CtrlDictionnaires::ChangeSelection(const Fiche*, const UniChaine& texte)
{
    monTexteSelection = texte;
}

// Changing the selection to an empty text thus brings back the consulted word.
UniChaine CtrlDictionnaires::DonneMotSelectionne()
{
    return monTexteSelection.EstVide() ? DonneMotParDefaut() : monTexteSelection;
}

CtrlDictionnaires::Fiche* CtrlDictionnaires::DonneMotResultatSelectionne()
{
    return nullptr;
}

UniChaine CtrlDictionnaires::DonneMotParDefaut()
{
    return DepuisMacRoman(monMotResultat.mot, sizeof monMotResultat.mot);
}

// The result is a reference, so the empty text has to be static: a local one would be gone on
// return.
const UniChaine& CtrlDictionnaires::DonneTexteArticle()
{
    static const UniChaine kVide;
    return kVide;
}

const CtrlDictionnaires::ListeResultats* CtrlDictionnaires::DonneListeResultats()
{
    return nullptr;
}

const std::vector<CtrlDictionnaires::ListeResultats*>* CtrlDictionnaires::DonneListesResultats()
{
    return nullptr;
}

// A filled record with the canonical form "chat" and the category "nom" gives "chat (nom)", or
// "<b>chat</b> (nom)" in bold: the category stays outside the tags. Without a record or a
// canonical form the line is empty, which DonneEnTete takes as nothing to add after the title.
UniChaine CtrlDictionnaires::DonneTexteLigneResultat(bool gras)
{
    if (!monMotResultat.EstRempli() || monMotResultat.fCanon[0] == '\0') return {};
    UniChaine ligne;
    if (gras) ligne += UniChaine("<b>", UniChaine::kCodageUTF8);
    ligne += monMotResultat.CanonAvecAffixes();
    if (gras) ligne += UniChaine("</b>", UniChaine::kCodageUTF8);
    ligne += UniChaine(" (", UniChaine::kCodageUTF8);
    ligne += DepuisMacRoman(monMotResultat.categorieMot, sizeof monMotResultat.categorieMot);
    ligne += UniChaine(")", UniChaine::kCodageUTF8);
    return ligne;
}

// Forms are added to the caller's list, which is not emptied first; hence the comparison of sizes
// to learn whether the interface found one. The index may be null. The base has no selected
// record, so it goes straight to the selected text.
void CtrlDictionnaires::DonneMotsRemplacement(std::int32_t* indexDefaut, std::list<UniChaine>& formes)
{
    const Fiche* selection = DonneMotResultatSelectionne();
    if (selection != nullptr && monMotResultat.EstRempli()) {
        const std::size_t avant = formes.size();
        monInterfaceAnalex.DonneFormesRemplacement(monMotResultat, *selection, indexDefaut, formes);
        if (formes.size() > avant) return;
        // No form known (no lexicon, a word of irregular case): the
        // selection's text, as without a record, rather than nothing to offer.
    }
    if (indexDefaut != nullptr) *indexDefaut = 0;
    formes.push_back(DonneMotSelectionne());
}

bool CtrlDictionnaires::EstSecondaire()
{
    return estSecondaire;
}

void CtrlDictionnaires::MetsSecondaire(bool secondaire)
{
    estSecondaire = secondaire;
}

// Only a real change asks for a new calculation, and it is merely flagged here, not run.
void CtrlDictionnaires::ChangeVarianteXSL(const UniChaine& variante)
{
    if (variante == maVarianteXSL) return;
    maVarianteXSL = variante;
    monCalculRequis = true;
}

void CtrlDictionnaires::MetsFormeSurlignee(const UniChaine&, int, bool) {}

void CtrlDictionnaires::RestaureEtat(const EtatAbstrait* etat)
{
    if (IFenOuvrages* fen = DonneAfficheur(); fen != nullptr) fen->OuvrageRetablitEtat(this, etat);
}

void CtrlDictionnaires::OuvreOuvrage(TexoDefs::eTypeDictionnaire type, const UniChaine& mot, const Fiche* resultat)
{
    if (IAppliDictionnaires* appli = IAppliDictionnaires::DonneInstance(); appli != nullptr)
        appli->OuvreDictionnaires(type, mot, nullptr, resultat, -1, 0);
}

// The word must be changed before the results are calculated from it. The base's ChangeMotTexte
// does nothing, so a work has to override it for links to reach it.
void CtrlDictionnaires::ConsulteMot(const UniChaine& texte)
{
    ChangeMotTexte(texte);
    CalculeResultats();
}

// The caller owns the record returned; TraiteLien holds it in a unique_ptr. The text goes through
// a zeroed buffer of the record's text size, and its length is measured within that buffer.
CtrlDictionnaires::Fiche* CtrlDictionnaires::CreeMotResultatLien(std::int32_t noMot, std::int32_t noCateg,
                                                                 const UniChaine& mot)
{
    char octets[Fiche::kTailleTexte] = {};
    mot.PreteCString(UniChaine::kCodageMacRoman, sizeof octets, octets);
    Fiche* fiche = monInterfaceAnalex.CreeMotResultatTexte(noMot, octets,
                                                           static_cast<int>(strnlen(octets, sizeof octets)), noCateg);
    monInterfaceAnalex.CompleteAvecMot(*fiche);
    return fiche;
}

// The state keeps the consulted word, not the selection, and gets a null record when none is
// filled.
void CtrlDictionnaires::RemplisEtat(EtatAbstrait& etat)
{
    etat.monTypeDictionnaire = DonneTypeDictionnaire();
    etat.monMot = DonneMotParDefaut();
    etat.MetsMotResultat(monMotResultat.EstRempli() ? &monMotResultat : nullptr);
}

bool CtrlDictionnaires::EstOuvrageActif() const
{
    return monCtrlOuvrages != nullptr && monCtrlOuvrages->DonneOuvrageActif() == this;
}

// The line's record comes first, then the consulted word's, then null, which still reaches the
// pane so that it does not keep the previous word. The pane calculates only if this work is the
// active one; otherwise it has just changed its word.
void CtrlDictionnaires::MontreDansPanneau(const Fiche* ligne)
{
    if (monCtrlDefinitions == nullptr) return;
    const Fiche* mot = ligne != nullptr && ligne->EstRempli() ? ligne : nullptr;
    if (mot == nullptr && monMotResultat.EstRempli()) mot = &monMotResultat;
    monCtrlDefinitions->ChangeMot(mot, UniChaine());
    if (EstOuvrageActif()) monCtrlDefinitions->CalculeResultats();
}

// The list owns its lines: deleting them before the clear frees their records too, so no pointer
// to a line may be used afterwards.
void CtrlDictionnaires::VideListe(ListeResultats& liste)
{
    for (MotResultat* ligne : liste) delete ligne;
    liste.clear();
}

UniChaine CtrlDictionnaires::EnGras(const UniChaine& texte, bool gras)
{
    if (!gras) return texte;
    UniChaine r("<b>", UniChaine::kCodageUTF8);
    r += texte;
    r += UniChaine("</b>", UniChaine::kCodageUTF8);
    return r;
}

// True means that the kind of link was recognised, even if no application was there to act on it;
// false leaves the link to the caller.
bool CtrlDictionnaires::TraiteLien(const UniChaine& lien)
{
    using G = XMLGenerateurOuvrage;
    IAppliDictionnaires* appli = IAppliDictionnaires::DonneInstance();
    switch (G::DonneTypeLien(lien)) {
        // The whole link is the word here, taken as it stands, without the percent decoding of the
        // other cases.
        case G::kLienAutre: ConsulteMot(lien); return true;
        case G::kLienHomographe: {
            const UniChaine mot = TexteDeLien(G::DonneMotHomographe(lien));
            // The record lives until the end of this case, after the opening has returned.
            const std::unique_ptr<Fiche> fiche(
                CreeMotResultatLien(G::DonneNoMotHomographe(lien), G::DonneNoCategHomographe(lien), mot));
            // This goes through the virtual OuvreOuvrage, so a work can show the homograph itself;
            // the headword case below calls the application directly, because it must pass its
            // flag.
            OuvreOuvrage(TexoDefs::kAucunDictionnaire, mot, fiche.get());
            return true;
        }
        case G::kLienVedette: {
            const UniChaine mot = TexteDeLien(G::DonneMotVedette(lien));
            const std::unique_ptr<Fiche> fiche(
                CreeMotResultatLien(G::DonneNoMotVedette(lien), G::DonneNoCategVedette(lien), mot));
            if (appli != nullptr)
                appli->OuvreDictionnaires(TexoDefs::kAucunDictionnaire, mot, nullptr, fiche.get(), -1,
                                          IAppliDictionnaires::kDrapeauVersVedette);
            return true;
        }
        case G::kLienGuide:
            if (appli != nullptr)
                appli->OuvreGuidesArticle(G::DonneNoArticleGuide(lien), 0, TexteDeLien(G::DonneTexteGuide(lien)));
            return true;
        case G::kLienGuideNoAbs: {
            // The guide entry of the rule; without the guides' table, their
            // default article.
            ServicesGuides* guides = DonneServicesGuides();
            const int entree = guides != nullptr ? guides->DonneIndexGuidePourRegle(G::DonneNoRegleGuide(lien)) : 0;
            if (appli != nullptr) appli->OuvreGuidesArticle(entree, 0, UniChaine());
            return true;
        }
        case G::kLienMotClique: ConsulteMot(TexteDeLien(G::DonneMotClique(lien))); return true;
        case G::kLienWikipedia: {
            const UniChaine titre = TexteDeLien(G::DonnePageWikipedia(lien));
            char octets[Fiche::kTailleTexte] = {};
            titre.PreteCString(UniChaine::kCodageMacRoman, sizeof octets, octets);
            // The record is declared before the state that receives its pointer, so it is
            // destroyed after it. It holds the title in Mac Roman, within the buffer's size, while
            // the state and the encyclopedia get the title itself.
            const auto fiche = std::make_unique<Fiche>();
            fiche->RemplisMotResultat(0, octets, 0, nullptr, nullptr);
            const auto etat = std::make_unique<EtatAbstrait>();
            etat->monTypeDictionnaire = TexoDefs::kWikipedia;
            etat->monMot = titre;
            etat->MetsMotResultat(fiche.get());
            // The encyclopedia receives its word before the application shows the state.
            if (monCtrlOuvrages != nullptr)
                if (CtrlDictionnaires* encyclopedie = monCtrlOuvrages->TrouveOuvrage(TexoDefs::kWikipedia))
                    encyclopedie->ChangeMot(fiche.get(), titre);
            if (appli != nullptr) appli->AfficheEtatDictionnaires(etat.get());
            return true;
        }
        default: return false;
    }
}

// An empty record is left as it is, without asking the interface.
void CompleteMotResultatSiRempli(CtrlDictionnaires& ctrl, InterfaceAnalexAbs::MotResultat& resultat)
{
    if (resultat.EstRempli()) ctrl.DonneInterfaceAnalex().CompleteAvecMot(resultat);
}

// False means another kind of link or no word, and nothing is added. The dictionary's number is
// passed negated: 3 in the link becomes -3.
bool CtrlDictionnaires::AjouteMotDicoPersoDuLien(const UniChaine& lien)
{
    using G = XMLGenerateurDefinitions;
    if (G::DonneTypeLienDefinitions(lien) != G::kLienDicoPerso) return false;
    const UniChaine mot = G::DonneMotDicoPerso(lien);
    if (mot.EstVide()) return false;
    char octets[Fiche::kTailleTexte] = {};
    mot.PreteCString(UniChaine::kCodageMacRoman, sizeof octets, octets);
    if (IAppliDictionnaires* appli = IAppliDictionnaires::DonneInstance(); appli != nullptr)
        appli->AjouteMotAuDicoPerso(octets, 4, -G::DonneNoDicoPerso(lien), 0, 0, 0, 0);
    return true;
}

// A given word is shown as it is, with -1 for "no count"; otherwise the count and the line of the
// consulted word are used.
UniChaine CtrlDictionnaires::DonneMotMontre(const UniChaine& mot, bool gras, std::int32_t& nb)
{
    if (!mot.EstVide()) {
        nb = -1;
        return mot;
    }
    nb = DonneNbResultats();
    return DonneTexteLigneResultat(gras);
}

// The shown text is fetched first because it also sets the count that the title needs. Only a
// count of exactly 0 takes the second link text: a given word (-1) or 5 results take the first.
// With nothing to show, the title stands alone.
UniChaine CtrlDictionnaires::DonneEnTete(const UniChaine& mot, bool gras, const char* liaison,
                                         const char* liaisonSansResultat)
{
    std::int32_t nb = -1;
    const UniChaine montre = DonneMotMontre(mot, gras, nb);
    UniChaine texte = DonneTitreResultats(nb);
    if (montre.EstVide()) return texte;
    texte += UniChaine(nb != 0 ? liaison : liaisonSansResultat, UniChaine::kCodageUTF8);
    texte += montre;
    return texte;
}
