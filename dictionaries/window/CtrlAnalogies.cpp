/*
 * Lists the words related to the consulted one and drives two side panes from the selected line.
 * ChangeMot takes a count straight from the data and raises monCalculRequis; CalculeResultats
 * later builds the lines and replaces that count with their number. Each line keeps the senses
 * that mention the consulted word, and ChangeSelection looks them up to have them marked in the
 * definitions and locutions works.
 */
#include "dictionaries/window/CtrlAnalogies.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <utility>

#include "dictionaries/IndexAnalogies.h"
#include "dictionaries/window/CtrlDefinitionsLocutions.h"
#include "dictionaries/window/EtatAnalogies.h"
#include "dictionaries/window/IFenOuvrages.h"

namespace {

UniChaine U8(const std::string& texte)
{
    return UniChaine(texte.c_str(), UniChaine::kCodageUTF8);
}

// The senses of a line: each mention's item number, a definition text of
// the word's article.
std::set<ElementCible> SensDesMentions(const std::set<std::pair<int, int>>& mentions)
{
    // Mentions with a zero code or a number below 1 are dropped: (5, 2), (0, 3) and (7, 0) leave
    // just ElementCible{1, 2}.
    std::set<ElementCible> sens;
    for (const auto& [code, numero] : mentions)
        if (code != 0 && numero > 0) sens.insert(ElementCible{1, numero});
    return sens;
}

}  // namespace

CtrlAnalogies::MotResultat::MotResultat(const Fiche& fiche, std::set<ElementCible> sens)
    : CtrlDictionnaires::MotResultat(fiche, true), mesSens(std::move(sens))
{}

CtrlAnalogies::CtrlAnalogies(CtrlOuvrages* ctrlOuvrages, CtrlDictionnaires* ctrlDefinitions,
                             CtrlDictionnaires* ctrlLocutions)
    : CtrlDictionnaires(ctrlOuvrages, ctrlDefinitions),
      mesListesResultats{&mesResultats},
      monCtrlLocutions(ctrlLocutions)
{}

CtrlAnalogies::~CtrlAnalogies()
{
    VideListe(mesResultats);
}

IndexAnalogies* CtrlAnalogies::DonneDonnees() const
{
    return mesDonnees != nullptr ? mesDonnees : DonneDonneesAnalogies();
}

UniChaine CtrlAnalogies::DonneTitreResultats(std::int32_t nb)
{
    return U8(nb == 0 ? "Aucune analogie" : nb == 1 ? "Analogie" : "Analogies");
}

UniChaine CtrlAnalogies::DonneTexteResultat(UniChaine mot, bool gras)
{
    const bool motDonne = !mot.EstVide();
    std::int32_t nb = -1;
    UniChaine montre;
    if (!motDonne) {
        // Only the heading of the whole list carries a count; a given word keeps -1, which yields
        // the plural title and no number.
        nb = DonneNbResultats();
        montre = DonneTexteLigneResultat(gras);
    } else {
        montre = EnGras(mot, gras);
    }
    UniChaine texte = DonneTitreResultats(nb);
    if (montre.EstVide()) return texte;
    texte += U8(DonneNbResultats() != 0 ? " de " : " pour ");
    texte += montre;
    if (!motDonne && nb > 0) texte += U8(" (" + std::to_string(nb) + ")");
    return texte;
}

TexoDefs::eTypeDictionnaire CtrlAnalogies::DonneTypeDictionnaire()
{
    return TexoDefs::kAnalogies;
}

bool CtrlAnalogies::CalculeResultats()
{
    if (!monCalculRequis) return false;
    VideListe(mesResultats);
    // The copied selection came from the lines just removed, so it goes with them.
    monMotSelectionne.reset();
    monCalculRequis = false;
    // Without a consulted word the list stays empty and the count is left as ChangeMot set it, at
    // 0.
    if (monMotResultat.EstRempli()) {
        std::vector<InterfaceAnalex::Analogie> analogies;
        monInterfaceAnalex.DonneAnalogies(DonneDonnees(), monMotResultat.noMot, analogies, avecOnomastique);
        // The records belong to this loop, which frees each one after its line is built.
        for (auto& [fiche, mentions] : analogies) {
            mesResultats.push_back(new MotResultat(*fiche, SensDesMentions(mentions)));
            delete fiche;
        }
        monNbResultats = static_cast<std::int32_t>(mesResultats.size());
    }
    if (IFenOuvrages* fen = DonneAfficheur(); fen != nullptr) fen->OuvrageDemandeReaffichage(this);
    return true;
}

void CtrlAnalogies::ChangeMot(const Fiche* resultat, const UniChaine&)
{
    aOnomastique = false;
    if (resultat == nullptr) {
        monMotResultat.EffaceMotResultat();
        monNbResultats = 0;
        return;
    }
    monMotResultat = *resultat;
    // Comes before the count because the window may change avecOnomastique, which decides whether
    // proper names are counted.
    if (IFenOuvrages* fen = DonneAfficheur(); fen != nullptr) fen->OuvrageInitialiseOptions(this);
    std::uint64_t total = 0, propres = 0;
    CompteAnalogies(DonneDonnees(), monMotResultat.noMot, nullptr, &total, &propres);
    aOnomastique = propres != 0;
    // With 40 analogies of which 6 are proper names, the count is 34, or 40 when they are asked
    // for. The test propres > total keeps the unsigned subtraction from wrapping round to a huge
    // number.
    const std::uint64_t nb = avecOnomastique || propres > total ? total : total - propres;
    monNbResultats = static_cast<std::int32_t>(std::min<std::uint64_t>(nb, INT32_MAX));
    monCalculRequis = true;
}

void CtrlAnalogies::ChangeSelection(const Fiche* ligne, const UniChaine& texte)
{
    monMotSelectionne = ligne != nullptr ? std::make_unique<Fiche>(*ligne) : nullptr;
    monTexteSelection = texte;
    // If either pane is not a CtrlDefinitionsLocutions, the selection is remembered but neither
    // pane changes.
    auto* definitions = dynamic_cast<CtrlDefinitionsLocutions*>(monCtrlDefinitions);
    auto* locutions = dynamic_cast<CtrlDefinitionsLocutions*>(monCtrlLocutions);
    if (definitions == nullptr || locutions == nullptr) return;
    // With no line selected the panes return to the consulted word; an empty record is passed on
    // as null.
    const Fiche* mot = ligne != nullptr ? ligne : &monMotResultat;
    const Fiche* montre = mot->EstRempli() ? mot : nullptr;
    definitions->ChangeMot(montre, UniChaine());
    locutions->ChangeMot(montre, UniChaine());
    if (ligne != nullptr) {
        // The first line with the same word gives the senses. If none matches, the empty set is
        // used and the consulted word is still passed for marking.
        const std::set<ElementCible>* sens = &mesSensVides;
        for (const CtrlDictionnaires::MotResultat* l : mesResultats)
            if (l->monMotResultat != nullptr && InterfaceAnalex::EstMemeMotResultat(*l->monMotResultat, *ligne)) {
                sens = &static_cast<const MotResultat*>(l)->mesSens;
                break;
            }
        // Marking follows ChangeMot, so it applies to the new word, and precedes CalculeResultats,
        // so it is in place when the articles are computed.
        definitions->MarqueMotSelectionne(&monMotResultat, *sens);
        locutions->MarqueMotSelectionne(&monMotResultat, *sens);
    } else {
        definitions->MarqueMotSelectionne(nullptr, mesSensVides);
        locutions->MarqueMotSelectionne(nullptr, mesSensVides);
    }
    // While this work is not the active one the panes are told of the word but not computed here.
    if (EstOuvrageActif()) {
        locutions->CalculeResultats();
        definitions->CalculeResultats();
    }
}

CtrlDictionnaires::Fiche* CtrlAnalogies::DonneMotResultatSelectionne()
{
    if (monMotSelectionne == nullptr) return nullptr;
    // The pointer returned stays owned by this object and lasts until the next selection or
    // computation.
    monMotSelectionne->leMot = nullptr;
    return monMotSelectionne.get();
}

const CtrlDictionnaires::ListeResultats* CtrlAnalogies::DonneListeResultats()
{
    return &mesResultats;
}

const std::vector<CtrlDictionnaires::ListeResultats*>* CtrlAnalogies::DonneListesResultats()
{
    return &mesListesResultats;
}

EtatAbstrait* CtrlAnalogies::CreeEtat()
{
    auto* etat = new EtatAnalogies;
    RemplisEtat(*etat);
    etat->mesOptions[EtatAnalogies::kOnomastique] = avecOnomastique;
    if (IFenOuvrages* fen = DonneAfficheur(); fen != nullptr) fen->OuvrageProduitEtat(this, etat);
    return etat;
}

void CtrlAnalogies::RestaureEtat(const EtatAbstrait* etat)
{
    // Restored before the base class does its part, so that a search started there already
    // includes or excludes proper names as saved.
    if (const auto* propre = dynamic_cast<const EtatAnalogies*>(etat); propre != nullptr)
        MetsAvecOnomastique(propre->mesOptions[EtatAnalogies::kOnomastique]);
    CtrlDictionnaires::RestaureEtat(etat);
}

void CtrlAnalogies::MetsAvecOnomastique(bool avec)
{
    if (avec == avecOnomastique) return;
    avecOnomastique = avec;
    monCalculRequis = true;
}
