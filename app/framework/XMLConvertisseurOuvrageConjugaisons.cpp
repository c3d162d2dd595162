// The converter's filling of a conjugation table (XMLConvertisseurOuvrage,
// dictionaries/articles/XMLConvertisseurOuvrage.h): the headword, the notes, the
// auxiliaries, the agreement options, the link to the other voice and the
// rows of the 40 tense slots, each from the conjugation queries.

#include <algorithm>

#include "app/framework/XMLGenerateurConjugaisons.h"
#include "dictionaries/RequetesConjugaison.h"
#include "dictionaries/articles/XMLConvertisseurOuvrage.h"
#include "engine/words/Mot.h"

namespace {

using G = XMLGenerateurConjugaisons;

constexpr int kCategorieParticipePasse = 205;
constexpr UniChar kApostropheTypographique = 0x2019;
// The simple past participle is asked in the plain voice.
constexpr int kParticipePasseSimple = 9;
// The «être» participle and infinitive are asked a second time with the
// agreement option 2, just before the last «être» slot.
constexpr int kParticipeEtre = 33;
constexpr int kInfinitifEtre = 34;
constexpr int kDernierTempsEtre = 35;
constexpr int kOptionAccordSecondeRequete = 2;

}  // namespace

std::unique_ptr<XMLGenerateurConjugaisons> XMLConvertisseurOuvrage::CreeGenerateurConjugaisons(
    InterfaceAnalexAbs::MotResultat& resultat, const UniChaine& motTape, RequetesConjugaison& requetes, bool pronominal,
    bool optionEtre, int optionsAvoir, int optionsEtre, int modeAvoir, int modeEtre)
{
    // Held here while it is filled: when a query throws, it goes with its
    // rows and stops being the current generator.
    auto generateur = std::make_unique<G>();
    G& g = *generateur;
    monGenerateur = generateur.get();
    try {
        RemplisRefVedette(nullptr, motTape);
        if (resultat.leMot != nullptr) RemplisRefVedette(resultat.leMot, motTape);
        g.MetsFormeASurligner(motTape);
        if (monMot == nullptr) {
            g.MetsVedette(motTape);
            return generateur;
        }
        DefinisPronominal(resultat, requetes, pronominal);

        g.MetsCategorie(DonneEtiquetteCategorie(monMot));
        UniChaine vedette = pronominal ? requetes.DonneInfinitifVoix(resultat, true) : DonneFormeCanonique(monMot);
        vedette.NormaliseApostrophe(kApostropheTypographique);
        g.MetsVedette(vedette);
        if (!monMot->EstVerbe() && monMot->DonneCategorie() != kCategorieParticipePasse) return generateur;

        requetes.DonneNoteConjugaison(resultat, g.maNoteGenerale, g.monNoNoteGenerale);

        if (pronominal) {
            g.mesAuxiliaires[0] = G::kSimple;
            if (!requetes.EstVerbeATrait2109(resultat)) {
                g.mesAuxiliaires[1] = G::kEtre;
                g.monNbAuxiliaires = 2;
            } else {
                g.monNbAuxiliaires = 1;
            }
        } else {
            const int nb =
                requetes.DonneAuxiliaires(resultat, g.mesAuxiliaires[0], g.mesAuxiliaires[1], g.mesAuxiliaires[2]);
            // Never more kinds than the table holds.
            g.monNbAuxiliaires = std::clamp(nb, 0, static_cast<int>(g.mesAuxiliaires.size()));
        }
        for (int i = 0; i < g.monNbAuxiliaires; ++i) {
            const int sorte = g.mesAuxiliaires[i];
            // A kind outside the notes' table has no note to fill.
            if (sorte < 0 || sorte >= static_cast<int>(g.mesNotesAuxiliaire.size())) continue;
            requetes.DonneNoteAuxiliaire(resultat, g.mesNotesAuxiliaire[sorte], g.mesNosNoteAuxiliaire[sorte], sorte,
                                         pronominal);
        }

        g.monSansAccordEtre =
            pronominal ? requetes.EstSansOptionAccordPronominal(resultat) : requetes.EstSansOptionAccord(resultat);
        g.monSansAccordAvoir = g.monSansAccordEtre || !requetes.AOptionAccordAvoir(resultat);

        // One slot's query: the options, the second flag and the mode of its
        // section; the plain voice for the «avoir» slots and the simple past
        // participle.
        const auto demande = [&](int temps, int options, bool drapeau, int mode) {
            const G::Requete q = G::DonneRequete(temps);
            const bool voix = pronominal && temps != kParticipePasseSimple &&
                              (temps < G::kPremierTempsAvoir || temps >= G::kPremierTempsEtre);
            requetes.DonneConjugaison(resultat, q.auxiliaire, q.mode, q.temps, options, g.mesConjugaisons[temps],
                                      nullptr, voix, drapeau, mode);
        };
        const bool secondeRequete = !g.monSansAccordEtre && (!pronominal || optionEtre);
        for (int temps = 0; temps < G::kNbTemps; ++temps) {
            if (temps < G::kPremierTempsAvoir) {
                demande(temps, 0, false, 2);
            } else if (temps < G::kPremierTempsEtre) {
                demande(temps, optionsAvoir, false, modeAvoir);
            } else if (temps < G::kPremierTempsPeriphrastique) {
                if (temps == kDernierTempsEtre && secondeRequete) {
                    demande(kParticipeEtre, optionsEtre | kOptionAccordSecondeRequete, optionEtre, modeEtre);
                    demande(kInfinitifEtre, optionsEtre | kOptionAccordSecondeRequete, optionEtre, modeEtre);
                }
                demande(temps, optionsEtre, optionEtre, modeEtre);
            } else {
                demande(temps, optionsEtre, optionEtre, 2);
            }
        }
    } catch (...) {
        monGenerateur = nullptr;
        throw;
    }
    return generateur;
}

void XMLConvertisseurOuvrage::DefinisPronominal(InterfaceAnalexAbs::MotResultat& resultat,
                                                RequetesConjugaison& requetes, bool pronominal)
{
    auto* g = dynamic_cast<XMLGenerateurConjugaisons*>(monGenerateur);
    if (g == nullptr) return;
    g->monTextePronominal.Vide();
    if (monMot == nullptr || !monMot->EstVerbe() || requetes.EstVerbeATrait2671(resultat) ||
        requetes.EstVerbeSansTrait2671Ni2026Ni2025(resultat))
        return;
    g->monTextePronominal = requetes.DonneInfinitifVoix(resultat, !pronominal);
    g->monIndicePronominal = pronominal ? 0 : 1;
}
