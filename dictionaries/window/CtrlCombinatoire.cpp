/*
 * Computes the combinations of the consulted word and serves their texts, strengths, order and
 * side articles. ChangeMot stores the record and counts; CalculeResultats later copies the engine
 * word into the pool and fills the map there. The methods taking a combination work on records of
 * that map, with monTas and monMotCombi as they were when it was filled. Before the other word of
 * a combination is asked for, LieMotConsulte must have bound the consulted one. The definition
 * article drives the side-pane controllers, changing their current word as it goes.
 */
#include "dictionaries/window/CtrlCombinatoire.h"

#include <cmath>
#include <cstring>
#include <string>

#include "base/bytes/CasseMots.h"
#include "base/constants/MotsDicos.h"
#include "dictionaries/window/CtrlDefinitionsLocutions.h"
#include "dictionaries/window/EtatCombinatoire.h"
#include "dictionaries/window/IFenOuvrages.h"
#include "engine/lexicon/combi/ExemplesCombi.h"

namespace {

UniChaine U8(const char* texte)
{
    return UniChaine(texte, UniChaine::kCodageUTF8);
}

UniChaine DepuisMacRoman(const std::string& octets)
{
    return UniChaine(octets.c_str(), UniChaine::kCodageMacRoman, static_cast<int>(octets.size()));
}

int Signe(int n)
{
    // Brings a comparison result to -1, 0 or 1, so that negating it for a descending order stays
    // in that range.
    return n < 0 ? -1 : n > 0 ? 1 : 0;
}

}  // namespace

CtrlCombinatoire::CtrlCombinatoire(CtrlOuvrages* ctrlOuvrages, CtrlDictionnaires* ctrlDefinitionsCombi,
                                   CtrlDictionnaires* ctrlLocutionsCombi, std::unique_ptr<SourceCombinaisons> source)
    : CtrlDictionnaires(ctrlOuvrages),
      monCtrlDefinitionsCombi(ctrlDefinitionsCombi),
      monCtrlLocutionsCombi(ctrlLocutionsCombi),
      maSource(source != nullptr ? std::move(source) : std::make_unique<SourceCombinaisons>())
{}

// The map's records hold words of the pool: the map goes first.
CtrlCombinatoire::~CtrlCombinatoire()
{
    // Members are destroyed in reverse order of declaration, which would end monTas before
    // mesPrototypes; emptying both here keeps the map from outliving the words it refers to.
    LibereTas();
}

void CtrlCombinatoire::LibereTas()
{
    monMotCooccurrent.reset();
    mesPrototypes.Vide();
    // monMotCombi points into the pool, so it is cleared before the pool is emptied and never left
    // pointing at released memory.
    monMotCombi = nullptr;
    monTas.Vide();
}

UniChaine CtrlCombinatoire::DonneTitreResultats(std::int32_t nb)
{
    return U8(nb == 0 ? "Aucune cooccurrence" : nb == 1 ? "Cooccurrence" : "Cooccurrences");
}

TexoDefs::eTypeDictionnaire CtrlCombinatoire::DonneTypeDictionnaire()
{
    return TexoDefs::kCombinatoire;
}

void CtrlCombinatoire::ChangeMot(const Fiche* resultat, const UniChaine&)
{
    monNbResultats = 0;
    monCalculRequis = true;
    // The map goes as soon as the word changes, not at the next computation: records obtained
    // earlier must not be used after this call.
    LibereTas();
    maForceMax = 0;
    if (resultat == nullptr) {
        monMotResultat.EffaceMotResultat();
        return;
    }
    monMotResultat = *resultat;
    CompleteMotResultatSiRempli(*this, monMotResultat);
    monNoCombiSelectionnee = 0;
    monNbResultats = -1;
    if (IFenOuvrages* fen = DonneAfficheur(); fen != nullptr) fen->OuvrageInitialiseOptions(this);
    CompteResultats();
}

void CtrlCombinatoire::CompteResultats()
{
    // The count comes straight from the data and the engine word, so it needs neither the map nor
    // the pool copy and can be made before CalculeResultats.
    monNbResultats = combi2::DonneNbCombinaisons(maSource->DonneDonnees(), maSource->DonneMot(monMotResultat));
    // ChangeMot and CompteResultats both put the selection back to 0; a number to be kept must be
    // set after them.
    monNoCombiSelectionnee = 0;
}

// The pool is emptied first (the tab's pointers into the previous map end
// here); the consulted word is copied into it, then the data fills the map.
bool CtrlCombinatoire::CalculeResultats()
{
    if (!monCalculRequis) return false;
    // Cleared before the work, so the computation runs once per ChangeMot even when the word has
    // no engine word and the map stays empty.
    monCalculRequis = false;
    LibereTas();
    maForceMax = 0;
    monMotCombi = maSource->CopieMot(maSource->DonneMot(monMotResultat), &monTas);
    if (monMotCombi != nullptr) {
        float plusGrande = 0;
        combi2::CalculeCombinaisons(maSource->DonneDonnees(), monInterfaceAnalex.DonneAnalex(), mesPrototypes, &monTas,
                                    monMotCombi, &plusGrande);
        // With no score above zero maForceMax stays 0, which DonneTexteEtForce reads as "no
        // strength" and so avoids a division by zero.
        if (plusGrande != 0) maForceMax = std::log(plusGrande + 1);
    }
    if (IFenOuvrages* fen = DonneAfficheur(); fen != nullptr) fen->OuvrageDemandeReaffichage(this);
    return true;
}

UniChaine CtrlCombinatoire::DonneTexteResultat(UniChaine mot, bool gras)
{
    return DonneEnTete(mot, gras, " de ", " pour ");
}

EtatAbstrait* CtrlCombinatoire::CreeEtat()
{
    auto* etat = new EtatCombinatoire;
    RemplisEtat(*etat);
    // The selection is saved as a number because pointers to records end with the pool.
    etat->monNoCombiSelectionnee = monNoCombiSelectionnee;
    if (IFenOuvrages* fen = DonneAfficheur(); fen != nullptr) fen->OuvrageProduitEtat(this, etat);
    return etat;
}

// Only the combination to select: the tab recomputes and selects it.
void CtrlCombinatoire::RestaureEtat(const EtatAbstrait* etat)
{
    // A state of another work leaves the selection as it is; the base class still gets the state.
    if (const auto* propre = dynamic_cast<const EtatCombinatoire*>(etat); propre != nullptr)
        monNoCombiSelectionnee = propre->monNoCombiSelectionnee;
    CtrlDictionnaires::RestaureEtat(etat);
}

UniChaine CtrlCombinatoire::DonneTitreSens(const combi2::SensCombi& sens)
{
    return DepuisMacRoman(combi2::DonneTexteSens(sens));
}

UniChaine CtrlCombinatoire::DonneTitreGroupe(const combi2::GroupeCombi& groupe)
{
    return DepuisMacRoman(combi2::DonneTexteGroupe(groupe));
}

void CtrlCombinatoire::DonneTexteEtForce(combi2::FicheCombinaison* combi, UniChaine& texte, float& force)
{
    force = 0;
    if (combi == nullptr) {
        texte = UniChaine();
        return;
    }
    texte = combi2::DonneTexteCombinaison(*combi, &monTas, monMotCombi);
    // The logarithm keeps weak combinations visible beside a very strong one: with a greatest
    // score of 99, a score of 9 gives ln 10 / ln 100 = 0.5, where a plain ratio would give about
    // 0.09.
    if (maForceMax != 0) force = std::log(combi->monScore + 1) / maForceMax;
}

int CtrlCombinatoire::CompareCombis(combi2::FicheCombinaison* a, combi2::FicheCombinaison* b, int critere, int sens,
                                    const combi2::GroupeCombi* groupeA, const combi2::GroupeCombi* groupeB)
{
    // A missing record sorts before a present one whatever the direction, and two missing ones are
    // equal.
    if (a == nullptr || b == nullptr) return a == b ? 0 : a == nullptr ? -1 : 1;
    if (critere == kCritereForce) {
        int r = a->monScore < b->monScore ? -1 : a->monScore > b->monScore ? 1 : 0;
        // For scores 3 and 8, r is -1 and becomes 1, which puts b first. Equal scores fall through
        // to the texts, which stay in ascending order here even when the strength is descending.
        if (sens == kDescendant) r = -r;
        if (r != 0) return r;
    }
    const combi2::GroupeCombi sansGroupe;
    const UniChaine& texteA = combi2::PrepareTexteTri(*a, &monTas, monMotCombi, groupeA ? *groupeA : sansGroupe);
    const UniChaine& texteB = combi2::PrepareTexteTri(*b, &monTas, monMotCombi, groupeB ? *groupeB : sansGroupe);
    int r = Signe(ComparePourTri(texteA, texteB));
    if (critere == kCritereTexte && sens == kDescendant) r = -r;
    return r;
}

// A record's node keeps the first word it is given: the text, made with
// monMotCombi, gives it to the nodes of the consulted word before any other
// word is asked, so that the other word of such a node is monMotCombi.
void CtrlCombinatoire::LieMotConsulte(combi2::FicheCombinaison& combi)
{
    // The returned text is dropped: the call is made for its effect on the nodes.
    combi2::DonneTexteCombinaison(combi, &monTas, monMotCombi);
}

void CtrlCombinatoire::DonneTexteSelection(combi2::FicheCombinaison* combi, UniChaine& texte)
{
    if (combi != nullptr) {
        float force = 0;
        DonneTexteEtForce(combi, texte, force);
    } else {
        texte = DonneMotParDefaut();
    }
    // Without a consulted text to take the capitals from, or without a text to change, the text is
    // left as it is.
    const std::size_t n = strnlen(monMotResultat.mot, sizeof monMotResultat.mot);
    if (n == 0 || texte.EstVide()) return;
    // Mac Roman has one byte per character, so the capitals can be changed in place in this copy
    // without altering its length.
    std::string octets = texte.PreteCString(UniChaine::kCodageMacRoman);
    TransfereCasse(monMotResultat.mot, static_cast<int32_t>(n), octets.data(), static_cast<int32_t>(octets.size()));
    texte = DepuisMacRoman(octets);
}

UniChaine CtrlCombinatoire::DonneTexteMotCooccurrent(combi2::FicheCombinaison* combi, const combi2::GroupeCombi* groupe)
{
    if (combi == nullptr || groupe == nullptr) return UniChaine();
    LieMotConsulte(*combi);
    return combi2::DonneTexteAutreMot(*combi, &monTas, *groupe);
}

CtrlCombinatoire::Fiche* CtrlCombinatoire::DonneMotResultatCooccurrent(combi2::FicheCombinaison* combi,
                                                                       const combi2::GroupeCombi* groupe)
{
    if (combi == nullptr || groupe == nullptr) return nullptr;
    LieMotConsulte(*combi);
    // The comparison is of pointers, not spellings: it works because the binding just above gives
    // the nodes monMotCombi itself, the pool copy. On this return the record kept from an earlier
    // call is not replaced.
    if (combi2::DonneAutreMot(*combi, &monTas, *groupe) == monMotCombi) return nullptr;
    UniChaine texte;
    bool estLocution = false;
    return CreeMotResultatCombi(combi, texte, estLocution, groupe);
}

// The consulted word keeps its engine word on every branch: the work keeps
// its word until the next ChangeMot.
CtrlCombinatoire::Fiche* CtrlCombinatoire::CreeMotResultatCombi(combi2::FicheCombinaison* combi, UniChaine& texte,
                                                                bool& estLocution, const combi2::GroupeCombi* groupe)
{
    estLocution = false;
    // The record returned by the previous call dies here, even when this call ends with null; a
    // caller must not keep it across calls.
    monMotCooccurrent.reset();
    if (combi == nullptr || groupe == nullptr) return nullptr;
    LieMotConsulte(*combi);
    Mot* autre = combi2::DonneAutreMot(*combi, &monTas, *groupe);
    if (autre == nullptr) return nullptr;
    // From here the text is given even when no record follows, as for a locution whose form has no
    // blank; on the earlier returns it is untouched.
    texte = combi2::DonneTexteAutreMot(*combi, &monTas, *groupe);
    if (maSource->ATrait(autre, kTraitLocution)) {
        const UniChaine forme = maSource->DonneForme(autre);
        const std::string octets = forme.PreteCString(UniChaine::kCodageMacRoman);
        if (octets.find(' ') == std::string::npos) return nullptr;
        monMotCooccurrent.reset(monInterfaceAnalex.CreeMotResultatTexte(0, forme, nullptr));
        estLocution = monMotCooccurrent != nullptr;
    } else {
        monMotCooccurrent.reset(maSource->CreeFiche(autre));
    }
    return monMotCooccurrent.get();
}

void CtrlCombinatoire::PrendsArticle(CtrlDictionnaires& ctrl, UniChaine& xml, UniChaine& titre)
{
    // The article is copied out, so later computations in the controller do not change it. The
    // controller must already have computed its article.
    xml = ctrl.DonneTexteArticle();
    titre = ctrl.DonneTexteResultat(UniChaine(), true);
}

bool CtrlCombinatoire::DonneArticleMotClique(const UniChaine& lien, UniChaine& xml, UniChaine& titre)
{
    // A link that is not handled leaves the article and heading of the caller unchanged.
    if (monCtrlDefinitionsCombi == nullptr || !monCtrlDefinitionsCombi->TraiteLien(lien)) return false;
    PrendsArticle(*monCtrlDefinitionsCombi, xml, titre);
    return true;
}

void CtrlCombinatoire::DonneArticleExemplesCombi(combi2::FicheCombinaison* combi, UniChaine& xml, UniChaine& titre)
{
    xml = UniChaine();
    // The heading is set before the test, so it is given even when the article stays empty.
    titre = U8("Exemples de la cooccurrence");
    if (combi == nullptr || maSource->DonneDonnees() == nullptr) return;
    combi2::GenereArticleExemples(*maSource->DonneDonnees(), *combi, xml, &monTas, monMotCombi);
}

bool CtrlCombinatoire::MarqueEtCalculeLocutions(CtrlDefinitionsLocutions& locutions, const UniChaine& texte)
{
    // The form has to be marked before the computation, since the number of entries read
    // afterwards depends on it.
    locutions.MetsFormeSurlignee(texte, 0, true);
    locutions.CalculeResultats();
    return locutions.DonneNbEntreesGenerees() > 0;
}

// First the locutions holding the combination's text; then, with the other
// word's record, the locutions of that word holding the text (or holding
// the word's own text for a multi-word other word); else the other word's
// definition.
void CtrlCombinatoire::DonneArticleDefinitionCombi(combi2::FicheCombinaison* combi, UniChaine& xml, UniChaine& titre,
                                                   const combi2::GroupeCombi* groupe)
{
    xml = UniChaine();
    titre = UniChaine();
    // The cast also gives null for a null controller; article and heading are then both empty.
    auto* ctrlLocutions = dynamic_cast<CtrlDefinitionsLocutions*>(monCtrlLocutionsCombi);
    if (ctrlLocutions == nullptr) return;
    CtrlDefinitionsLocutions& locutions = *ctrlLocutions;
    UniChaine texte;
    float force = 0;
    DonneTexteEtForce(combi, texte, force);
    // The controller may still hold the other word of an earlier call, so it is put back on the
    // consulted word before the first attempt.
    locutions.ChangeMot(&monMotResultat, UniChaine());
    if (MarqueEtCalculeLocutions(locutions, texte)) {
        PrendsArticle(locutions, xml, titre);
        return;
    }
    UniChaine texteAutre;
    bool estLocution = false;
    Fiche* autre = CreeMotResultatCombi(combi, texteAutre, estLocution, groupe);
    if (autre == nullptr) return;
    const UniChaine motAutre(autre->mot, UniChaine::kCodageMacRoman,
                             static_cast<int>(strnlen(autre->mot, sizeof autre->mot)));
    // Second attempt: the controller moves to the other word, but the text looked for is still
    // that of the whole combination.
    locutions.AfficheDefinitionMot(autre, motAutre, autre->noMot);
    if (MarqueEtCalculeLocutions(locutions, texte)) {
        PrendsArticle(locutions, xml, titre);
        return;
    }
    if (estLocution) {
        locutions.AfficheDefinitionMot(autre, motAutre, autre->noMot);
        // Third attempt, for a multi-word other word only: its own text replaces that of the
        // combination.
        if (MarqueEtCalculeLocutions(locutions, texteAutre)) {
            PrendsArticle(locutions, xml, titre);
            return;
        }
    }
    auto* definitions = dynamic_cast<CtrlDefinitionsLocutions*>(monCtrlDefinitionsCombi);
    if (definitions == nullptr) return;
    // Last resort, without marking a form or testing the number of entries: the article is taken
    // as it comes. The record is owned by monMotCooccurrent and stays alive through these calls.
    definitions->AfficheDefinitionMot(autre, motAutre, autre->noMot);
    definitions->CalculeResultats();
    PrendsArticle(*definitions, xml, titre);
}
