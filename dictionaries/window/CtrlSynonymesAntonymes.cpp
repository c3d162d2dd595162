/*
 * Runs the synonyms or antonyms article of the consulted word and the sense word picked in it. A
 * change of word forgets the sense word, makes a new generator and counts its words; the article
 * itself waits for CalculeResultats, which works only while monCalculRequis is set. A link sets
 * the sense word's text and number together and refreshes the side pane. The selected record and
 * the replacement forms then start from that pair, where a number of 0 means that only the text is
 * known.
 */
#include "dictionaries/window/CtrlSynonymesAntonymes.h"

#include <cstring>
#include <memory>

#include "dictionaries/window/CtrlDefinitionsLocutions.h"
#include "dictionaries/window/IAppliDictionnaires.h"
#include "dictionaries/window/IFenOuvrages.h"

namespace {

UniChaine U8(const char* texte)
{
    return UniChaine(texte, UniChaine::kCodageUTF8);
}

constexpr int kBullePremiereLigne = 16;
constexpr int kBulleSensComplets = 17;
constexpr int kPositionPrincipale = 2;

// The sense word as the link gives it, its parentheses removed.
UniChaine SansParentheses(const UniChaine& texte)
{
    // Only the parenthesis characters are dropped, not what they enclose: "(se) laver" becomes "se
    // laver".
    std::u16string r;
    for (const char16_t c : texte.Vue())
        if (c != u'(' && c != u')') r.push_back(c);
    return UniChaine(reinterpret_cast<const UniChar*>(r.data()), static_cast<int>(r.size()));
}

}  // namespace

// monTexteSens points at the base's monTexteSelection, so writing the sense word also changes the
// selection text the base sees.
CtrlSynonymesAntonymes::CtrlSynonymesAntonymes(CtrlOuvrages* ctrlOuvrages, bool synonymes,
                                               CtrlDictionnaires* ctrlDefinitions)
    : CtrlDictionnaires(ctrlOuvrages, ctrlDefinitions), monTexteSens(&monTexteSelection), estSynonymes(synonymes)
{}

CtrlSynonymesAntonymes::~CtrlSynonymesAntonymes()
{
    delete monGenerateur;
    delete monMotRemplacement;
}

UniChaine CtrlSynonymesAntonymes::DonneTitreResultats(std::int32_t nb)
{
    if (estSynonymes) return U8(nb == 0 ? "Aucun synonyme" : nb == 1 ? "Synonyme" : "Synonymes");
    return U8(nb == 0 ? "Aucun antonyme" : nb == 1 ? "Antonyme" : "Antonymes");
}

// A given word has no count, so nb is -1, which selects the plural: "Synonymes de" and the word.
// With an empty mot the current word and its count are used: 0 gives "Aucun synonyme pour", 1
// gives "Synonyme de".
UniChaine CtrlSynonymesAntonymes::DonneTexteResultat(UniChaine mot, bool gras)
{
    UniChaine sujet;
    std::int32_t nb;
    if (mot.EstVide()) {
        sujet = DonneTexteLigneResultat(gras);
        nb = DonneNbResultats();
    } else {
        sujet = mot;
        nb = -1;
    }
    UniChaine texte = DonneTitreResultats(nb);
    if (!sujet.EstVide()) {
        texte += U8(nb != 0 ? " de " : " pour ");
        texte += sujet;
    }
    return texte;
}

bool CtrlSynonymesAntonymes::CalculeResultats()
{
    // The answer tells whether an article was computed, so a second call in a row does nothing and
    // returns false.
    if (!monCalculRequis) return false;
    if (monGenerateur != nullptr) {
        // The comparison options are set again at each computation, because MetsFormeSurlignee may
        // have left others in the generator.
        monGenerateur->MetsOptionsComparaison(0);
        monGenerateur->MetsMotEntier(true);
        monGenerateur->MetsFormeASurligner(maFormeSurlignee);
        monArticle = monGenerateur->GenereArticle(kPositionPrincipale);
    } else {
        monArticle = UniChaine();
    }
    // Cleared before the window is told, so a call back into this method during the redisplay
    // finds nothing left to compute.
    monCalculRequis = false;
    if (IFenOuvrages* fen = DonneAfficheur(); fen != nullptr) fen->OuvrageDemandeReaffichage(this);
    return true;
}

void CtrlSynonymesAntonymes::CompteResultats()
{
    delete monGenerateur;
    // Nulled at once because no generator is asked for when the record is empty; CompteTypes then
    // gives 0.
    monGenerateur = nullptr;
    // The last two arguments are the places for a synonyms and an antonyms generator; the null one
    // is the kind this controller does not want.
    if (monMotResultat.EstRempli())
        monInterfaceAnalex.CreeGenerateurSynonymes(monMotResultat, 1, estSynonymes ? &monGenerateur : nullptr,
                                                   estSynonymes ? nullptr : &monGenerateur);
    CompteTypes();
}

void CtrlSynonymesAntonymes::CompteTypes()
{
    monNbResultats = monGenerateur != nullptr ? monGenerateur->mesNbMots[0] : 0;
}

void CtrlSynonymesAntonymes::ChangeMot(const Fiche* resultat, const UniChaine&)
{
    monNbResultats = -1;
    monCalculRequis = true;
    // The window is called before the count, so display options it sets here are already taken
    // into account by CompteTypes.
    if (IFenOuvrages* fen = DonneAfficheur(); fen != nullptr) fen->OuvrageInitialiseOptions(this);
    if (resultat != nullptr)
        monMotResultat = *resultat;
    else
        monMotResultat.EffaceMotResultat();
    delete monGenerateur;
    monGenerateur = nullptr;
    // The sense word belonged to the previous article: its number goes with
    // its text, so that the selected record is never the previous word's.
    *monTexteSens = UniChaine();
    monNoMotSens = 0;
    CompteResultats();
}

// The controller keeps ownership of the record returned: the pointer is good until the next call
// or the controller's destruction, and the caller must not delete it.
CtrlDictionnaires::Fiche* CtrlSynonymesAntonymes::DonneMotResultatSelectionne()
{
    delete monMotRemplacement;
    monMotRemplacement = nullptr;
    Fiche* fiche = nullptr;
    if (monNoMotSens > 0) {
        fiche = monInterfaceAnalex.CreeMotResultatDuTexte(monNoMotSens, *monTexteSens);
    } else {
        if (monTexteSens->EstVide()) return nullptr;
        fiche = monInterfaceAnalex.AnalyseMot(*monTexteSens, monMotResultat);
        if (fiche == nullptr) {
            monMotResultat.leMot = nullptr;
            fiche = monInterfaceAnalex.ChercheFormeDictionnaire(*monTexteSens);
        }
        if (fiche == nullptr) {
            // The last resort builds a record from the text alone, converted to Mac Roman within
            // the size of the record's text field.
            char octets[Fiche::kTailleTexte] = {};
            monTexteSens->PreteCString(UniChaine::kCodageMacRoman, sizeof octets, octets);
            fiche = new Fiche;
            fiche->RemplisMotResultat(0, octets, 0, "", "");
        }
    }
    if (fiche == nullptr) return nullptr;
    fiche->leMot = nullptr;
    monMotRemplacement = fiche;
    return monMotRemplacement;
}

const UniChaine& CtrlSynonymesAntonymes::DonneTexteArticle()
{
    return monArticle;
}

void CtrlSynonymesAntonymes::DonneMotsRemplacement(std::int32_t* indexDefaut, std::list<UniChaine>& formes)
{
    if (!monMotResultat.EstRempli()) return;
    monInterfaceAnalex.DonneFormesRemplacementTexte(monMotResultat, *monTexteSens, monNoMotSens, indexDefaut, formes);
}

void CtrlSynonymesAntonymes::MetsFormeSurlignee(const UniChaine& forme, int options, bool motEntier)
{
    // Kept even without a generator, since CalculeResultats hands it to the one that exists then.
    maFormeSurlignee = forme;
    if (monGenerateur == nullptr) return;
    // The bits of 0xB are set whatever the caller passes: options 0x4 gives 0xF.
    monGenerateur->MetsOptionsComparaison(options | 0xB);
    monGenerateur->MetsMotEntier(motEntier);
    monGenerateur->MetsFormeASurligner(forme);
}

bool CtrlSynonymesAntonymes::TraiteLien(const UniChaine& lien)
{
    switch (XMLGenerateurSynonymes::DonneTypeIdSynonyme(lien)) {
        case '(': return false;
        case ')': {
            int numero = -1;
            UniChaine mot;
            XMLGenerateurSynonymes::ExtraisSensEtMotIdSynonyme(lien, numero, mot);
            // Tested before anything is stored, so a refused link leaves the previous sense word
            // whole, text and number.
            if (numero <= 0 || mot.EstVide()) return false;
            monNoMotSens = numero;
            *monTexteSens = SansParentheses(mot);
            break;
        }
        case '*': {
            UniChaine mot;
            XMLGenerateurSynonymes::ExtraisMotIdSynonyme(lien, mot);
            if (mot.EstVide()) return false;
            *monTexteSens = SansParentheses(mot);
            // An old number would make DonneMotResultatSelectionne look up the previous word, so a
            // choice link resets it to 0 and the record is found by text.
            monNoMotSens = 0;
            break;
        }
        default:
            // An empty link goes past this test to the side pane update; any other link stops
            // here.
            if (!lien.EstVide()) {
                CtrlDictionnaires::TraiteLien(lien);
                return false;
            }
    }
    // Without a side pane of this class the sense word is still set and the answer is still true.
    if (auto* definitions = dynamic_cast<CtrlDefinitionsLocutions*>(DonneCtrlDefinitions()); definitions != nullptr) {
        const Fiche* courant = monMotResultat.EstRempli() ? &monMotResultat : nullptr;
        // With no sense word the pane shows the consulted word itself, or is emptied by a null
        // record when there is none.
        if (monTexteSens->EstVide())
            definitions->ChangeMot(courant, UniChaine());
        else
            definitions->AfficheDefinitionMot(courant, *monTexteSens, monNoMotSens);
        definitions->CalculeResultats();
    }
    return true;
}

UniChaine CtrlSynonymesAntonymes::DonneBulleDevoileur(bool ferme)
{
    // A closed button takes text 17, an open one text 16.
    return ::DonneNomCommande(ferme ? kBulleSensComplets : kBullePremiereLigne);
}
