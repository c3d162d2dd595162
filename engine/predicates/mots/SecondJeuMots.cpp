#include "engine/predicates/mots/SecondJeuMots.h"

#include <utility>
#include <vector>

#include "engine/predicates/mots/FormesVerbalesEtTexte.h"
#include "engine/predicates/mots/FrontieresMot.h"
#include "engine/predicates/mots/MembresMots.h"
#include "engine/predicates/mots/PredicatsComposites.h"
#include "engine/predicates/mots/RecherchesMots.h"
#include "engine/predicates/mots/ReglagesPredicats.h"
#include "engine/words/Mot.h"
#include "engine/words/NomsLexies.h"
#include "settings/_Reglages.h"

// The operations of the word under their names here: Mot::DonneOctetEtat
// is Mot::DonneEcart, Mot::AMarque0 and AMarque2 are Mot::AEtatBit0 and
// AEtatBit2, Mot::ATroisiemeMarque0 is Mot::ADrapeauMorpho0,
// Mot::CommenceParMajuscule and CommenceParMinuscule are
// Mot::FormeCommenceParMajuscule and FormeCommenceParMinuscule,
// Mot::CommenceLaPhrase is Mot::EstEnTeteDePhrase, Mot::EstPronomPersonnel
// is Mot::EstCategorie108Ou146A150, Mot::DonneValeurTrait442 is the value
// of valued trait 442.

namespace {

// The answers of MotEstLexie249ApresPronoms for the readings walked during
// one call on this thread, and how deep the call is.
struct MemoApresPronoms {
    std::vector<std::pair<const Mot*, bool>> vus;
    int profondeur = 0;
};
thread_local MemoApresPronoms tMemoApresPronoms;

bool CalculeLexie249ApresPronoms(const Mot* mot)
{
    if (mot->EstLexie249_882_250()) return true;
    if (!mot->EstCategorie108Ou146A150() && !mot->EstLexie(lexie::ne)) return false;
    MemoApresPronoms& memo = tMemoApresPronoms;
    for (const auto& [vu, reponse] : memo.vus)
        if (vu == mot) return reponse;
    const bool reponse = ChercheLecturePrecedente(mot, &Rappel<&MotEstLexie249ApresPronoms>, false) != nullptr;
    memo.vus.emplace_back(mot, reponse);
    return reponse;
}

// A retained reading ending at or before the word's start passes the test.
template <bool (*F)(const Mot*)>
bool UneLectureAvant(const Mot* mot)
{
    return mot->ChercheMotAvant(&Rappel<F>, nullptr) != nullptr;
}

// A retained reading starting where the word ends passes the test.
template <bool (*F)(const Mot*)>
bool Suivi(const Mot* mot)
{
    return ChercheLectureSuivante(mot, &Rappel<F>, false) != nullptr;
}

}  // namespace

bool MotEstNombre71Entre1Et31(const Mot* mot)
{
    if (mot == nullptr || !mot->EstCategorie(71)) return false;
    const int64_t valeur = mot->DonneValeurNombre();
    return valeur >= 1 && valeur <= 31;
}

bool MotSansAutreLecture(const Mot* mot)
{
    if (mot == nullptr || mot->DonneEcart() > 1) return false;
    // The search takes a reading it may hand to its test; it changes none.
    return ChercheAutreLectureRelativeSelon(const_cast<Mot*>(mot), &RappelRelatif<&ToujoursVraiRelatif>, false) ==
           nullptr;
}

bool MotEstVerbeTrait2671CapitaliseSeul(const Mot* mot)
{
    return mot != nullptr && mot->EstVerbe() && mot->ATrait(2671) && mot->DonneEcart() != 0 &&
           mot->FormeCommenceParMajuscule() && mot->EstEnTeteDePhrase() && mot->FinitLaPhrase();
}

bool MotEstNomSansAuxiliaireAvant(const Mot* mot)
{
    if (!MotEstNom45HorsTraits1223a1227EtLexie926(mot) || MotEstAuxiliaire206HorsSorte1a4(mot)) return false;
    if (UneLectureAvant<&MotEstAuxiliaire206HorsSorte1a4>(mot)) return false;
    const uint16_t categorie = mot->DonneCategorie();
    return categorie < 176 || categorie > 197;
}

bool MotEstOuSuitAuxiliaire206(const Mot* mot)
{
    if (mot == nullptr) return false;
    return MotEstAuxiliaire206HorsSorte1a4(mot) || UneLectureAvant<&MotEstAuxiliaire206HorsSorte1a4>(mot);
}

bool MotEstLexie249ApresPronoms(const Mot* mot)
{
    if (mot == nullptr) return false;
    MemoApresPronoms& memo = tMemoApresPronoms;
    // The outermost call starts and ends with no answer kept: the readings
    // of another sentence may take the same addresses.
    if (memo.profondeur == 0) memo.vus.clear();
    ++memo.profondeur;
    const bool reponse = CalculeLexie249ApresPronoms(mot);
    --memo.profondeur;
    if (memo.profondeur == 0) memo.vus.clear();
    return reponse;
}

bool MotEstDeterminantCompatible(const Mot* mot)
{
    if (mot == nullptr || !mot->EstCategorie(53)) return false;
    const bool singulier = mot->DonneNombre() == 1;
    if (mot->ATrait(1064) && singulier) return true;
    if (mot->ATrait(1066) && singulier && !mot->AEtatBit2()) return true;
    if ((mot->ATrait(1068) || (mot->ATrait(1072) && mot->DonnePersonnesLexie() != 32)) && singulier &&
        !mot->AEtatBit2())
        return true;
    if (mot->EstCategorie(63) || mot->EstLexie(432) || mot->EstLexie(lexie::certainDeterminant) || mot->ATrait(1079))
        return true;
    return mot->ATrait(1067);
}

bool MotATrait2028Ou2029SelonReglages(const Mot* mot)
{
    if (mot == nullptr) return false;
    if (mot->ATrait(2028)) return true;
    const _Auteur& auteur = DonneReglagesPredicats().auteur;
    if (auteur.nonFrancophone == 0) return auteur.region == 3 && mot->ATrait(2029);
    return auteur.habilete != 2;
}

bool AnglicismeEstARemplacer(const Mot* mot)
{
    if (mot == nullptr) return false;
    const _Reglages& reglages = DonneReglagesPredicats();
    const _ExpAnglaises& anglaises = reglages.expressionsAnglaises;
    if (anglaises.alerterAnglicismes == 0 || anglaises.remplacerAnglicismes == 0) return false;
    if (mot->ADrapeauAnalyse1() || mot->DonneEcart() != 0 || mot->AIndicateurs(32) || mot->ATrait(109)) return false;
    const _Auteur& auteur = reglages.auteur;
    if (mot->ATrait(106) && auteur.region != 3) return false;
    if (ChercheLecturePrecedente(mot, &Rappel<&MotEstGuillemetOuvrant>, true) != nullptr &&
        ChercheLectureSuivante(mot, &Rappel<&MotEstGuillemetNonOuvrant>, true) != nullptr)
        return false;
    if (!mot->ATrait(110)) return true;
    return auteur.nonFrancophone == 0 && auteur.region == 3;
}

bool MotSansMarque0SuiviOuPrecede(const Mot* mot)
{
    if (mot == nullptr) return false;
    if (!mot->AEtatBit0()) {
        const _Auteur& auteur = DonneReglagesPredicats().auteur;
        if ((auteur.nonFrancophone == 0 || auteur.habilete == 2) && Suivi<&MotTrait1066MasculinSuiviDeNom>(mot))
            return true;
    }
    return ChercheLecturePrecedente(mot, &Rappel<&MotEst113HorsLocutionSansVerbeAvant>, false) != nullptr;
}

bool MotNomPropreRaisonSocialeOuTraits(const Mot* mot)
{
    if (mot == nullptr || MotEstNomPropreClasse(mot)) return false;
    if (MotEstPrenomOuApresPrenom(mot)) return true;
    if (mot->EstCategorie(68) && (mot->ATraitSemantique(1692) || mot->ATraitSemantique(1532)) &&
        !mot->ADrapeauMorpho0())
        return true;
    for (uint16_t trait : {1183, 1184, 1187, 1201, 1206})
        if (mot->ATrait(trait)) return true;
    return mot->ATrait(1335);
}

bool MotTraitsCompatiblesAvecMorphologie(const Mot* mot)
{
    if (mot == nullptr) return false;
    const uint16_t categorie = mot->DonneCategorie();
    if ((categorie == 151 || categorie == 205 || categorie == 208) && mot->ATrait(284))
        return MorphologieAdmiseParTrait(mot, 284);
    if (mot->ATrait(81)) return true;
    const uint16_t genre = mot->DonneGenre();
    const uint16_t nombre = mot->DonneNombre();
    if (mot->ATrait(85) || (mot->ATrait(84) && (nombre & 2) != 0) || (mot->ATrait(93) && (nombre & 1) != 0) ||
        ((mot->ATrait(83) || mot->ATrait(86)) && (genre & 1) != 0) ||
        (mot->ATrait(91) && (genre & 1) != 0 && (nombre & 2) != 0) || (mot->ATrait(82) && (genre & 2) != 0) ||
        (mot->ATrait(92) && categorie == 208))
        return true;
    return mot->ATrait(87) && MotEstParticipePresent(mot);
}

bool MotTrait1066MasculinSuiviDeNom(const Mot* mot)
{
    // The elided «l'» is no «le»: no preposition contracts with it («à
    // l'index»), whichever apostrophe the text writes.
    if (mot == nullptr || !mot->ATrait(1066) || (mot->DonneGenre() & 1) == 0 || mot->AEtatBit2() || mot->AEtatBit0() ||
        mot->EstFormeElidee() || !mot->FormeCommenceParMinuscule() || MotTexteDiffereDeLaPhrase(mot))
        return false;
    // The last test: a possessive pronoun, masculine in the singular.
    if (mot->DonneNombre() == 1) {
        if (Suivi<&MotNomMasculinTexteIdentique>(mot) || Suivi<&MotAdjectifMasculinTexteIdentique>(mot) ||
            Suivi<&MotEst123Masculin>(mot))
            return true;
    } else if (Suivi<&MotNomTexteIdentique>(mot) || Suivi<&MotAdjectifTexteIdentique>(mot) ||
               Suivi<&MotEstPronomPossessif123>(mot)) {
        return true;
    }
    return Suivi<&MotEstLexie277Ou234>(mot);
}

bool MorphologieAdmiseParTrait(const Mot* mot, uint16_t trait)
{
    // Without the table of admitted forms, a value admits nothing.
    (void)mot;
    (void)trait;
    return false;
}
