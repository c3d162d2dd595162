/*
 * Adds the hyponyms and hyperonyms to the controller shared with the antonyms. The two display
 * flags steer both the article, through bits set in the generator's mask, and the number of
 * results, through CompteTypes; they also travel in the saved state. The base does the rest: it
 * makes the generator when the word changes and writes the article when monCalculRequis is set.
 */
#include "dictionaries/window/CtrlSynonymes.h"

#include "dictionaries/window/EtatSynonymes.h"
#include "dictionaries/window/IFenOuvrages.h"

namespace {

// Each bit is 1 shifted by the relation's index in mesNbMots: relation 1 gives 0x2, relation 2
// gives 0x4.
constexpr std::uint8_t kBitHyponymes = 0x2;
constexpr std::uint8_t kBitHyperonymes = 0x4;

void MetsBit(std::uint8_t& bits, std::uint8_t bit, bool oui)
{
    // The other bits keep their value: clearing 0x4 in 0x7 leaves 0x3.
    bits = static_cast<std::uint8_t>(oui ? bits | bit : bits & ~bit);
}

}  // namespace

CtrlSynonymes::CtrlSynonymes(CtrlOuvrages* ctrlOuvrages, CtrlDictionnaires* ctrlDefinitions)
    : CtrlSynonymesAntonymes(ctrlOuvrages, true, ctrlDefinitions)
{}

TexoDefs::eTypeDictionnaire CtrlSynonymes::DonneTypeDictionnaire()
{
    return TexoDefs::kSynonymes;
}

bool CtrlSynonymes::CalculeResultats()
{
    // The mask must be ready before the base call, which writes the article and clears
    // monCalculRequis. The count is redone because a flag can change while the word stays the
    // same.
    if (monCalculRequis && monGenerateur != nullptr) {
        MetsBit(monGenerateur->mesRelationsAffichees, kBitHyponymes, monAfficheHyponymes);
        MetsBit(monGenerateur->mesRelationsAffichees, kBitHyperonymes, monAfficheHyperonymes);
        CompteTypes();
    }
    return CtrlSynonymesAntonymes::CalculeResultats();
}

void CtrlSynonymes::ChangeMot(const Fiche* resultat, const UniChaine&)
{
    monAHyponymes = monAHyperonymes = false;
    CtrlSynonymesAntonymes::ChangeMot(resultat, UniChaine());
    if (monGenerateur == nullptr) return;
    // Read after the base call, which has replaced the generator. The display flags play no part:
    // a hidden relation is still noted as present.
    monAHyponymes = monGenerateur->mesNbMots[1] > 0;
    monAHyperonymes = monGenerateur->mesNbMots[2] > 0;
}

EtatAbstrait* CtrlSynonymes::CreeEtat()
{
    auto* etat = new EtatSynonymes;
    RemplisEtat(*etat);
    etat->mesOptions[EtatSynonymes::kHyponymes] = monAfficheHyponymes;
    etat->mesOptions[EtatSynonymes::kHyperonymes] = monAfficheHyperonymes;
    etat->TexteSens() = *monTexteSens;
    etat->monNoMotSens = monNoMotSens;
    etat->FormeSurlignee() = maFormeSurlignee;
    if (IFenOuvrages* fen = DonneAfficheur(); fen != nullptr) fen->OuvrageProduitEtat(this, etat);
    return etat;
}

void CtrlSynonymes::RestaureEtat(const EtatAbstrait* etat)
{
    // A null state, or one of another class, leaves these fields alone and just goes on to the
    // base.
    if (const auto* propre = dynamic_cast<const EtatSynonymes*>(etat); propre != nullptr) {
        const bool hypo = propre->mesOptions[EtatSynonymes::kHyponymes];
        const bool hyper = propre->mesOptions[EtatSynonymes::kHyperonymes];
        if (hypo != monAfficheHyponymes || hyper != monAfficheHyperonymes) monCalculRequis = true;
        monAfficheHyponymes = hypo;
        monAfficheHyperonymes = hyper;
        *monTexteSens = propre->mesTextes[0];
        monNoMotSens = propre->monNoMotSens;
        maFormeSurlignee = propre->mesTextes[1];
    }
    CtrlSynonymesAntonymes::RestaureEtat(etat);
    // Set once the base has restored its part, so the article is written again even when both
    // flags already matched.
    monCalculRequis = true;
}

void CtrlSynonymes::CompteTypes()
{
    // The base assigns the count, so it runs before the additions: 5 synonyms, 3 hyponyms shown
    // and 2 hyperonyms hidden give 8.
    CtrlSynonymesAntonymes::CompteTypes();
    if (monGenerateur == nullptr) return;
    if (monAfficheHyponymes) monNbResultats += monGenerateur->mesNbMots[1];
    if (monAfficheHyperonymes) monNbResultats += monGenerateur->mesNbMots[2];
}
