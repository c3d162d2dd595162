/*
 * Finds the visual dictionary's illustrations for the consulted word and remembers what is being
 * browsed: requested screen, chosen thumbnail, chosen label and followed link. ChangeMot completes
 * the record, fetches the illustrations at once and resets the requests, so CalculeResultats has
 * nothing left to fetch. CreeEtat and RestaureEtat carry the browsing fields through the history.
 * The illustration data may be absent, so its pointer is tested for null before use.
 */
#include "dictionaries/window/CtrlIllustrations.h"

#include <algorithm>

#include "dictionaries/DonneesPanorel.h"
#include "dictionaries/window/EtatIllustrations.h"
#include "dictionaries/window/IFenOuvrages.h"
#include "engine/words/Mot.h"

namespace {

UniChaine U8(const char* texte)
{
    return UniChaine(texte, UniChaine::kCodageUTF8);
}

bool ModuleDisponible()
{
    panorel::DonneesPanorelFormatElvorin* donnees = DonneDonneesPanorel();
    return donnees != nullptr && donnees->ModuleEstDisponible();
}

}  // namespace

CtrlIllustrations::CtrlIllustrations(CtrlOuvrages* ctrlOuvrages) : CtrlDictionnaires(ctrlOuvrages)
{
    MetsAJourIcone();
    // EstEtiquetteAffichable searches this list by bisection, so kEtiquettesExclues must be in
    // ascending order.
    mesEtiquettesExclues.assign(std::begin(kEtiquettesExclues), std::end(kEtiquettesExclues));
}

CtrlIllustrations::~CtrlIllustrations() = default;

UniChaine CtrlIllustrations::DonneTitreResultats(std::int32_t nb)
{
    // A count of -1 gives the name of the work, which depends on whether the illustration module
    // is available.
    if (nb == -1) return U8(ModuleDisponible() ? "Le Panorel" : "Illustrations");
    if (nb == 0) return U8("Aucune illustration");
    return U8(nb == 1 ? "Illustration" : "Illustrations");
}

UniChaine CtrlIllustrations::DonneTexteResultat(UniChaine mot, bool gras)
{
    const std::int32_t nb = monNbResultats;
    UniChaine texte = DonneTitreResultats(nb);
    // A given word wins over the consulted one, but the count is monNbResultats in both cases: 3
    // reads "Illustrations de X", 0 reads "Aucune illustration pour X".
    if (mot.EstVide() && monMotResultat.EstRempli()) mot = monMotResultat.CanonAvecAffixes();
    if (mot.EstVide()) return texte;
    texte += U8(nb != 0 ? " de " : " pour ");
    texte += EnGras(mot, gras);
    return texte;
}

TexoDefs::eTypeDictionnaire CtrlIllustrations::DonneTypeDictionnaire()
{
    return TexoDefs::kIllustrations;
}

ImageCommune* CtrlIllustrations::DonneImage()
{
    // Reloaded at each call, so the icon follows a module that became available after
    // construction.
    MetsAJourIcone();
    return &monIcone;
}

bool CtrlIllustrations::CalculeResultats()
{
    monCalculRequis = false;
    if (IFenOuvrages* fen = DonneAfficheur(); fen != nullptr) fen->OuvrageDemandeReaffichage(this);
    return true;
}

void CtrlIllustrations::ChangeMot(const Fiche* resultat, const UniChaine&)
{
    if (IFenOuvrages* fen = DonneAfficheur(); fen != nullptr) fen->OuvrageInitialiseOptions(this);
    if (resultat != nullptr) {
        monMotResultat = *resultat;
        // Sets the engine reading tested next; a record that still has none is treated as no word
        // at all.
        CompleteMotResultat();
        if (monMotResultat.leMot != nullptr) {
            // The entry the visual dictionary indexes: the related entry a
            // word points to with its trait, else its own.
            const std::int32_t lexie = monMotResultat.leMot->DonneNoLexieDeTrait45(nullptr, 0);
            panorel::DonneesPanorelFormatElvorin* donnees = DonneDonneesPanorel();
            // Cleared before the test, so absent data or an entry number of 0 or less gives a
            // count of 0 instead of the previous word's illustrations.
            mesIllustrations.clear();
            if (donnees != nullptr && lexie > 0)
                mesIllustrations = donnees->DonneIllustrationsLexie(static_cast<std::uint32_t>(lexie));
            monNbResultats = static_cast<std::int32_t>(mesIllustrations.size());
            monCalculRequis = true;
            Reinitialise();
            return;
        }
    }
    monMotResultat.EffaceMotResultat();
    mesIllustrations.clear();
    monNbResultats = 0;
    Reinitialise();
}

EtatAbstrait* CtrlIllustrations::CreeEtat()
{
    auto* etat = new EtatIllustrations;
    RemplisEtat(*etat);
    etat->maRequeteEcran = maRequeteEcran;
    etat->maVignetteChoisie = maVignetteChoisie;
    etat->monEtiquetteChoisie = monEtiquetteChoisie;
    etat->maRequeteLien = maRequeteLien;
    if (IFenOuvrages* fen = DonneAfficheur(); fen != nullptr) fen->OuvrageProduitEtat(this, etat);
    return etat;
}

void CtrlIllustrations::RestaureEtat(const EtatAbstrait* etat)
{
    // A null state or one of another class leaves the choices as they are; the base call below
    // runs either way.
    if (const auto* propre = dynamic_cast<const EtatIllustrations*>(etat); propre != nullptr) {
        maRequeteEcran = propre->maRequeteEcran;
        // The label is looked up again and not just copied, so one that the present data does not
        // hold becomes 0.
        ChoisisEtiquette(propre->monEtiquetteChoisie);
        maVignetteChoisie = propre->maVignetteChoisie;
        maRequeteLien = propre->maRequeteLien;
    }
    CtrlDictionnaires::RestaureEtat(etat);
}

void CtrlIllustrations::MetsAJourIcone()
{
    monIcone.Charge(ModuleDisponible() ? "IconePanorel.png" : kNomIcone);
}

bool CtrlIllustrations::EstEtiquetteAffichable(std::uint32_t etiquette) const
{
    return !std::binary_search(mesEtiquettesExclues.begin(), mesEtiquettesExclues.end(), etiquette);
}

void CtrlIllustrations::ChoisisEtiquette(std::uint32_t etiquette)
{
    // Cleared first, so that the early exit and a fruitless search both leave 0, no label chosen.
    monEtiquetteChoisie = 0;
    panorel::DonneesPanorelFormatElvorin* donnees = DonneDonneesPanorel();
    if (etiquette == 0 || donnees == nullptr) return;
    const panorel::IdEcran ecran(donnees->DonneNoEcran(etiquette),
                                 static_cast<std::int32_t>(donnees->DonneNoSousEcran(etiquette)));
    // The label gives its screen and sub-screen, and is kept only if one of the sub-images found
    // there lists it.
    for (const panorel::SousImage& sous : donnees->DonneSousImages(ecran)) {
        if (std::find(sous.mesEtiquettes.begin(), sous.mesEtiquettes.end(), etiquette) != sous.mesEtiquettes.end()) {
            monEtiquetteChoisie = etiquette;
            return;
        }
    }
}

void CtrlIllustrations::DemandeEcran(std::int32_t etiquette)
{
    maRequeteEcran = etiquette;
    ChoisisEtiquette(0);
    maRequeteLien = 0;
}

void CtrlIllustrations::Reinitialise()
{
    maRequeteEcran = -1;
    maVignetteChoisie = -1;
    maRequeteLien = 0;
}

UniChaine CtrlIllustrations::DonneTitreHistorique(const UniChaine& titre)
{
    UniChaine texte = titre.EstVide() ? monMotResultat.CanonAvecAffixes() : titre;
    texte += U8(" - ");
    // With -1 the title ends in the name of the work and not in a count, as in "X -
    // Illustrations".
    texte += DonneTitreResultats(-1);
    return texte;
}

void CtrlIllustrations::CompleteMotResultat()
{
    CompleteMotResultatSiRempli(*this, monMotResultat);
}
