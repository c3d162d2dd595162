// The adverbial complements after and before their head and their gates.
//
// The operations under their names here: the introducer is
// SArbre::DonneIntroducteur; "H lacks cooccurrence relation n" is
// !ADrapeauCoocs(n); a node "without dependants" is SansFilsSignificatif
// (false: comma pauses counted); the level 1 to 4 of a word is ANiveau1A4;
// "incise" (EstIncisePonctuee) is SArbre::EstDetache, with its boundary
// form EstDetacheOuEnDebut; the pair's relation set is the pair's
// cooccurrence kinds (NotationConditions.h), read as bit 0x40, non-zero and
// above 63; the region setting is the analyser's copy of the sentence's
// settings (DonneReglagesPredicats), never the live block.

#include "engine/rules/conditions/ComplementsAdverbiaux.h"

#include <cstdint>

#include <strings.h>

#include "engine/parse/Analyseur.h"
#include "engine/parse/CandidatArbre.h"
#include "engine/parse/Coordonnant.h"
#include "engine/parse/PonderationCandidat.h"
#include "engine/parse/RequetesNoeud.h"
#include "engine/parse/SArbre.h"
#include "engine/predicates/MembresNoeuds.h"
#include "engine/predicates/NoeudsDernieresConditions.h"
#include "engine/predicates/NoeudsPremiereSerie.h"
#include "engine/predicates/OutilsNoeud.h"
#include "engine/predicates/RefusRattachement.h"
#include "engine/predicates/mots/MembresMots.h"
#include "engine/predicates/mots/PredicatsComposites.h"
#include "engine/predicates/mots/RecherchesMots.h"
#include "engine/predicates/mots/ReglagesPredicats.h"
#include "engine/rules/admissions/PredicatsSurAdmissions.h"
#include "engine/rules/conditions/AnalyseQuantite.h"
#include "engine/rules/conditions/ComplementsPartages.h"
#include "engine/rules/conditions/ComplementsSelonDecisions.h"
#include "engine/rules/conditions/DecisionsComplements.h"
#include "engine/rules/conditions/DescendantsRattachables.h"
#include "engine/rules/conditions/NotationConditions.h"
#include "engine/rules/conditions/PonderationsComplements.h"
#include "engine/rules/frame/CadreConditions.h"
#include "engine/rules/predicates/ComplementsVerbe.h"
#include "engine/rules/predicates/CoocsAttendues.h"
#include "engine/rules/predicates/DeterminantsNombres.h"
#include "engine/rules/predicates/EtapesBaseRegles.h"
#include "engine/rules/predicates/FilsParFonction.h"
#include "engine/rules/predicates/FinsDePhrase.h"
#include "engine/rules/predicates/LexiesConnuesEntourage.h"
#include "engine/rules/predicates/LexiesConnuesNoyau.h"
#include "engine/rules/predicates/MembresReglesMots.h"
#include "engine/rules/predicates/PausesCategories.h"
#include "engine/rules/predicates/PonderationsCommunes.h"
#include "engine/rules/predicates/PonderationsFixes.h"
#include "engine/rules/predicates/PositionsEtVerbes.h"
#include "engine/rules/predicates/PredicatsCoordination.h"
#include "engine/rules/predicates/TestsLexicauxNoeuds.h"
#include "engine/rules/predicates/TraitsLexicaux.h"
#include "engine/rules/predicates/VerbesFinis.h"
#include "engine/rules/regles/ConditionsReglesBinaires.h"
#include "engine/words/ClassesCategories.h"
#include "engine/words/Mot.h"
#include "engine/words/NomsFonctions.h"
#include "engine/words/NomsLexies.h"
#include "settings/_Reglages.h"

using notation_conditions::AutreLecture;
using notation_conditions::CooccurrencesPaire;
using outils_noeud::AMarque;
using outils_noeud::ATrait;
using outils_noeud::DeCategorie;
using outils_noeud::DeClasse;
using outils_noeud::EstCategorie;
using outils_noeud::EstLexie;
using outils_noeud::Noyau;
using outils_noeud::Parmi;

namespace {

constexpr uint64_t k18F = 0x18F00000;

ValeurArbre Valeur(SArbre* n)
{
    return reinterpret_cast<ValeurArbre>(n);
}
SArbre* Autre(ValeurArbre v)
{
    return reinterpret_cast<SArbre*>(v);
}

bool Neutre(SArbre* n)
{
    return SansMarques18F00000(n);
}
bool SansDependant(SArbre* n)
{
    return n->SansFilsSignificatif(false);
}
uint16_t Modes(SArbre* n)
{
    return n->DonneModes();
}
void Indicateurs(uint32_t bits)
{
    if (CandidatArbre* c = DonneCandidatCourant()) c->drapeauxAnalyseur |= bits;
}
uint16_t RelationsPaire()
{
    return CooccurrencesPaire(0);
}

bool MotEstVerbeConjugable(const Mot* mot)
{
    return mot != nullptr && mot->EstCategorie(151, false);
}
bool MotEstQui(const Mot* mot)
{
    return mot != nullptr && mot->EstLexie(lexie::qui);
}

// A verb cited between guillemets («le « a » de avoir») is a word named, not
// a verb of the sentence: it takes no complement.
bool VerbeCite(SArbre* tete)
{
    const Mot* mot = tete != nullptr ? Noyau(tete) : nullptr;
    return mot != nullptr && ChercheLecturePrecedente(mot, &Rappel<&MotEstGuillemetOuvrant>, true) != nullptr &&
           ChercheLectureSuivante(mot, &Rappel<&MotEstGuillemetNonOuvrant>, true) != nullptr;
}

// The first reading after / before the node that passes the word test.
template <bool (*F)(const Mot*)>
Mot* Apres(SArbre* n)
{
    return n->ChercheMotSuivant(&Rappel<F>, nullptr);
}
template <bool (*F)(const Mot*)>
Mot* Avant(SArbre* n)
{
    return n->ChercheMotPrecedent(&Rappel<F>, nullptr);
}

// ---- Word tests. ----
bool MotLexie1137(const Mot* m)
{
    return m->EstLexie(lexie::unNombre);
}
bool MotParticipeOuAdjectifSauf973(const Mot* m)
{
    return m->EstCategorie(208, false) || (m->EstCategorie(51, false) && !m->EstLexie(973));
}
bool MotLexie387_382_388_383(const Mot* m)
{
    return m->EstLexie(387) || m->EstLexie(382) || m->EstLexie(388) || m->EstLexie(383);
}
bool MotCategorie170(const Mot* m)
{
    return m->EstCategorie(170, false);
}
bool MotNomMasculinHorsNiveau(const Mot* m)
{
    return MotEstNom45HorsTraits1223a1227EtLexie926(m) && !m->ANiveau1A4() && (m->DonneGenre() & 1) != 0;
}
bool MotNomFemininHorsNiveau(const Mot* m)
{
    return MotEstNom45HorsTraits1223a1227EtLexie926(m) && !m->ANiveau1A4() && (m->DonneGenre() & 2) != 0;
}
bool MotLexie396(const Mot* m)
{
    return m->EstLexie(396);
}
bool MotNonFaible(const Mot* m)
{
    return !MotATrait1223Ou1224Ou1227OuPoidsFaible(m);
}
bool MotQuelconque(const Mot* /*m*/)
{
    return true;
}

// The word just before the node, or null.
Mot* MotPrecedent(SArbre* n)
{
    return Avant<&MotQuelconque>(n);
}

// ---- Node tests handed to the edge searches. ----
bool Noeud36Ou37SansTrait1040(SArbre* n, ValeurArbre v)
{
    return EstNoeud36Ou37SansTrait1040(n, Autre(v));
}
bool Fils25Lexie387Ou382OuFils169(SArbre* n, ValeurArbre v)
{
    return AFils25Lexie387Ou382OuFils169(n, Autre(v));
}
bool BloqueComplement(SArbre* n, ValeurArbre v)
{
    return EstVerbeOuParticipeSansComplementNominal(n, Autre(v));
}
bool AttachementParticulierAvant(SArbre* n, SArbre* autre)
{
    return EstComplementDeNomAdmis(n, autre, false);
}
bool Mot45(SArbre* n)
{
    return EstCategorie(n, 45);
}
bool Fonction66Lexie256SansGauche(SArbre* n, uint16_t fonction)
{
    return fonction == 66 && EstLexie(n, lexie::ouRelatif) && n->SansFilsGauche(false);
}

// Every child of the node has one of the functions (none counts).
template <typename... Codes>
bool FilsTousDe(SArbre* n, bool virgules, Codes... codes)
{
    return n->FonctionsFilsParmi(nullptr, nullptr, virgules, codes...);
}

}  // namespace

// ---- The postposed gate. ----

bool VerifieComplementAdverbialPostpose(SArbre* h, SArbre* c, bool tolerant)
{
    if (h == nullptr || c == nullptr) return false;
    // 1. The last conjunct of a coordination without a shared dependant
    // after it.
    if (Coordonnant* co = outils_noeud::CommeCoordination(h))
        if (co->EstDernierElement() && !co->ADependantPartageADroite(false))
            if (!VerifieVerbeFini(h, c) || co->DonneFilsDeFonction(fonction::sujet) == nullptr) return false;
    // 2.
    if (!VerifieVerbeFini(h, c)) return false;
    // 3.
    if ((DeCategorie(c, {280, 436}) || DeClasse(c, 620)) &&
        h->BordDroitSatisfaitAvec(&Noeud36Ou37SansTrait1040, Valeur(c)))
        return false;
    // 4.
    if (EstInfinitifAvecFils245(c, h)) return false;
    // 5.
    SArbre* intro = c->DonneIntroducteur();
    if (intro != nullptr && (EstLexie(intro, lexie::par) || EstCategorie(intro, 5)) && EstLexie(c, lexie::unNombre) &&
        FilsTousDe(c, true, 223, 224)) {
        SArbre* dernier = h->DonneDernierNoeud();
        if (dernier != nullptr && (EstLexie(dernier, lexie::unNombre) || AutreLecture<&MotLexie1137>(dernier)))
            return false;
    }
    // 6.
    if (!EstLexie(h, lexie::etre) && IntroducteurEstLexie555Ou284AvecModifieur1022(c)) return false;
    // 7.
    if (intro != nullptr && EstLexie1093PresentIndicatifPremierSingulier(h) &&
        h->DonneFilsDeFonction(fonction::objetDirect) == nullptr) {
        if (EstCategorie(intro, 154) || NoyauEstLexie555Ou284(intro)) return false;
        if (ATrait(intro, 420)) PondereCandidat(75, true);
    }
    // 8.
    PondereSelonComplementDroit206(h, c);
    // 9.
    if (EstDeClasse635Ou637OuQuantite(c, h, false) && EstLexie185AvecComplement268(h)) PondereCandidat(75, true);
    // 10.
    if (EstLexie(c, 266) && DonneReglagesPredicats().auteur.region == 2 && !ATrait(h, 2681)) PondereCandidat(70, true);
    // 11.
    if (c->DonneCategorie() == 287) {
        if (h->BordDroitSatisfaitAvec(&Fils25Lexie387Ou382OuFils169, Valeur(c))) PondereCandidat(85, true);
        if (FilsTousDe(c, false, 119)) {
            if (Mot* suivant = Apres<&MotParticipeOuAdjectifSauf973>(c))
                PondereCandidat(MotSansLectureLiee(suivant) ? 25 : 75, true);
            else if (Apres<&MotLexie387_382_388_383>(c) != nullptr)
                return false;
        }
    }
    // 12.
    if ((EstLexie(h, lexie::savoir) || EstLexie(h, 592)) && AMarque(c, 0x800 | 0x10000)) PondereCandidat(40, true);
    // 13.
    if (h->BordDroitNonMarqueSatisfaitAvec(&BloqueComplement, Valeur(c))) return false;
    // 14.
    if (EstComplementLexie374Introduit227(h, c)) return false;
    // 15.
    if (intro != nullptr && ATrait(intro, 1260) && !c->EstCoordination()) return false;
    // 16. A pair already attached through a relation of index 6 or more.
    if (!tolerant && RelationsPaire() > 63 && !DeCategorie(c, {35, 390, 391, 405, 407})) {
        if (!ATrait(h, 2658))
            PondereCandidat(75, true);
        else if (!c->IntroducteurEstLexie(lexie::pour))
            PondereCandidat(75, true);
    }
    // 17. The word test of the word after the complement (MotOuvreGroupe)
    // is not given: its weight is left out.
    // 18.
    if ((EstLexie(c, lexie::plus) || EstLexie(c, 866)) && h->DonneFilsGaucheDeFonction(187) != nullptr &&
        h->DonneFilsDeFonction(24) == nullptr) {
        if (Apres<&MotCategorie170>(c) != nullptr) return false;
        PondereCandidat(85, true);
    }
    // 19.
    if (EstLexie(c, lexie::ouRelatif) && Noyau(c)->ANiveau1A4()) {
        if (c->DonneFilsDroitDeFonction(fonction::elementIncident) != nullptr) return false;
        if (!c->EstEnFinDePhrase()) PondereCandidat(75, true);
    }
    return true;
}

// ---- The anteposed gate and its placement weighting. ----

bool VerifieDependantDeVerbe(SArbre* h, SArbre* c, bool applique)
{
    if (h == nullptr || c == nullptr) return false;
    if (Coordonnant* co = outils_noeud::CommeCoordination(h))
        if (!co->ADependantPartageAGauche(false)) return false;
    if (c->DonneCategorie() == 359 && c->EstEnDebutDePhrase() && VerbePermetEpitheteDetachee(h, applique) &&
        h->EstEnFinDePhrase())
        return false;
    if (IntroducteurEstLexie555Ou284AvecModifieur1022(c)) return false;
    if (EstFinDeProposition(h) && !(c->DonneCategorie() == 35 && c->EstEnDebutDePhrase())) return false;
    if (AMarque(h, 0x10000) && AMarque(h, 0x800)) return false;
    if (!ADependant10OuParticipeCoordonne536(h)) return false;
    return VerifieComplementDeVerbe(h, c, applique);
}

namespace {

// Step 2 of the placement: a mark-free complement before a head that does
// not start with a comma. False: refused.
bool PlacementSansMarques(SArbre* h, SArbre* c, SArbre* sujet, bool applique)
{
    const uint16_t cat = c->DonneCategorie();
    if (cat == 236) return false;
    // 2.2 A pronoun or a one-word group right before the head.
    const bool pronominal = EstCategorie(c, 133) || (cat == 437 && FilsTousDe(c, false, 223)) ||
                            (cat == 391 && FilsTousDe(c, false, 224)) || (cat == 407 && FilsTousDe(c, false, 227));
    if (pronominal && c->EstImmediatementAvant(h)) {
        const uint16_t genre = c->DonneGenre();
        if (genre == 1 && (c->DonneNombre() == 2 || AutreLecture<&MotNomMasculinHorsNiveau>(h))) return false;
        if (genre == 2 && AutreLecture<&MotNomFemininHorsNiveau>(h)) return false;
    }
    if (cat == 384) {
        if (!c->EstCoordination()) PondereCandidat(50, applique);
        return true;
    }
    // 2.3
    if (c->EstVerbe() && Modes(c) == 32) {
        if (SansDependant(c)) PondereCandidat(25, applique);
        return true;
    }
    if (DeClasse(c, 632) || AMarque(c, 0x800 | 0x10000) || EstLexie(c, 396) || NoyauATrait1053Ou1010(c) ||
        EstEnsemble591SansCategorie168Ni155(c))
        return true;
    if (ATrait(c, 422) && (!h->ADrapeauCoocs(1) || AMarque(h, 0x1000))) return true;
    if (cat == 1 || cat == 35) return true;
    if (Modes(h) == 16 && (cat == 36 || cat == 37)) return true;
    if (AMarque(h, 0x4) || Avant<&MotCategorie170>(c) != nullptr || !applique) return true;
    PondereCandidat(90, true);
    if (sujet != nullptr && sujet->DonneCategorie() == 127 && sujet->DonneDebut() == h->DonneDebut() &&
        (EstCategorie(c, 45) || c->BordDroitSatisfait(&Mot45)))
        PondereCandidat(75, true);
    if (h->DonneNombre() == 2) {
        SArbre* g = c->DonneFilsGaucheDeFonction(223);
        if (g != nullptr && g->DonneCategorie() == 174 &&
            g->DonneFilsDroitDeFonction(fonction::partieDeLocution) != nullptr && AutreLecture<&MotLexie396>(g))
            PondereCandidat(50, true);
    }
    if (EstLexie(c, lexie::etre) && c->FonctionsFilsDroitsParmi(nullptr, nullptr, false, 59)) {
        SArbre* f59 = c->DonneFilsDeFonction(59);
        if (f59 == nullptr || (f59->DonneCategorie() == 35 && !ATrait(f59, 420))) PondereCandidat(50, true);
    }
    if (DeClasse(c, 612) && !c->EstEnDebutDePhrase()) {
        SArbre* intro = c->DonneIntroducteur();
        if (intro != nullptr && ATrait(intro, 421) && OctetTraitMot(Noyau(intro), 421) > 108) PondereCandidat(90, true);
    }
    SArbre* premier = h->DonnePremierNoeud();
    if (premier != nullptr && premier->DonneDebut() == c->DonneFin() && EstIncisePrecedeeDeTrait1664(c, premier))
        return false;
    return true;
}

bool Mot157a172HorsDebut(const Mot* m)
{
    return (m->EstCategorie(157, false) || m->EstCategorie(164, false) || m->EstCategorie(168, false) ||
            m->EstCategorie(167, false) || m->EstCategorie(155, false) || m->EstCategorie(165, false) ||
            m->EstCategorie(166, false) || m->EstCategorie(172, false)) &&
           !m->SuitDebutOuMarque();
}
bool MotAvantInfinitif468(const Mot* m)
{
    return (m->EstCategorie(4, false) && MotNonFaible(m)) || m->EstCategorie(5, false) || m->EstCategorie(6, false) ||
           m->EstCategorie(170, false) || m->EstLexie(529) || m->EstLexie(976) || m->EstLexie(lexie::quand);
}
bool MotLexie284(const Mot* m)
{
    return m->EstLexie(lexie::pour);
}
bool Verbe2681(SArbre* n)
{
    return EstVerbeTrait2681SansCooccurrence2(n);
}

}  // namespace

bool VerifieComplementDeVerbe(SArbre* h, SArbre* c, bool applique)
{
    if (h == nullptr || c == nullptr) return false;
    SArbre* sujet = h->DonneFilsDeFonction(fonction::sujet);
    // 1.
    if (SArbre* g = h->DonneFilsGaucheDeFonction(65); g != nullptr && EstLexie(g, 301)) {
        if (!c->EstDetache()) return false;
        PondereCandidat(80, applique);
    }
    // 2.
    const bool virguleEnTete = h->PremierMotEstCategorie(184);
    if (Neutre(c) && !virguleEnTete && !PlacementSansMarques(h, c, sujet, applique)) return false;
    // 3.
    if (AMarque(c, 0x4000000))
        if (Mot* avant = Avant<&MotEstVerbeOuAuxiliaire206OuParticipe>(c)) {
            PondereCandidat(50, applique);
            if (avant->EstLexie(lexie::faire) && EstTrait2058OuLexie1156Determine1072(c)) PondereCandidat(50, applique);
        }
    const uint16_t modes = Modes(h);
    // 4. A finite head.
    if ((modes & 7) != 0) {
        if (sujet != nullptr) {
            if (!SArbre::Precede(h, sujet) || AMarque(h, 0x1000 | 0x800)) return true;
            PondereCandidat(75, applique);
            return true;
        }
        AjouteMarquesSecondaires(2048, h);
        if (AFilsAvantNoyauVerbalCirconstanciel(h) || !applique) return true;
        // From here the weights are always applied.
        if (EstEnsemble591SansCategorie168Ni155(c)) {
            PondereCandidat(92, true);
            return true;
        }
        const bool marque = AMarque(c, 0x800 | 0x10000);
        bool f = c->EstEnDebutDePhrase() || (marque && EstPrecedeDeVirgule(c));
        if (f && (DeClasse(c, 636) || c->DonneCategorie() == 405) && !marque) f = false;
        if (!f) {
            PondereCandidat(85, true);
        } else if (!ATrait(h, 2637) && !DeCategorie(c, {35, 36}) && !AMarque(c, k18F | 0x800 | 0x10000)) {
            if (AMarque(h, 0x4))
                PondereCandidat(90, true);
            else if (EstComplementNonVerbalIntroduit(c, true, false) || EstComplementDeClasse637Semantique1677(c, true))
                PondereCandidat(85, true);
            else if ((modes & 8) == 0)
                PondereCandidat(60, true);
        }
        if (EstLexie(h, 358) && EstTemps8Personne4Singulier(h)) PondereCandidat(75, true);
        return true;
    }
    // 5. An imperative or an infinitive.
    if ((modes & (8 | 16)) == 0) return false;
    if (AFilsAvantNoyauVerbalCirconstanciel(h)) return true;
    if (EstEnsemble591SansCategorie168Ni155(c)) {
        PondereCandidat(92, applique);
        return true;
    }
    if ((modes == 16 && DeCategorie(c, {36, 37})) || AMarque(c, 0x800)) return true;
    if (!AMarque(c, 0x4000000) || c->EstDetacheOuEnDebut()) {
        if (NoyauATrait1053Ou1010(c) && (c->EstEnDebutDePhrase() || EstPrecedeDeCategorie157Ou167EnDebut(c)))
            return true;
        if (modes == 16) {
            if (Avant<&MotLexie284>(c) != nullptr) return true;
            const bool lexie468 = EstLexie(c, lexie::bien) || (ATrait(c, 1055) && (ATrait(c, 1017) || ATrait(c, 1022)));
            if (lexie468 && (c->EstEnDebutDePhrase() || Avant<&MotAvantInfinitif468>(c) != nullptr)) return true;
        }
        if (Avant<&Mot157a172HorsDebut>(c) != nullptr) return true;
    }
    PondereCandidat(85, applique);
    if (AMarque(c, k18F) || virguleEnTete) return true;
    if (modes == 16 && (Verbe2681(c) || c->BordDroitSatisfait(&Verbe2681)))
        PondereCandidat(40, applique);
    else
        PondereCandidat(60, applique);
    return true;
}

bool VerifieComplementTempsAntepose(SArbre* h, SArbre* c, bool applique)
{
    if (h == nullptr || c == nullptr) return false;
    if (EstLexie696NumeralOuSemantique1664(c, h, applique)) return false;
    if (!VerifieDependantDeVerbe(h, c, applique)) return false;
    if (h->BordGaucheSatisfaitAvecNoeud(&AttachementParticulierAvant, c, false)) return false;
    const uint16_t modes = Modes(h);
    if ((modes & 15) == 0 && !((modes & 16) != 0 && c->EstDetache())) return false;
    bool sorties[5] = {false, false, false, false, false};
    if (!AnalyseGroupeQuantite(c, EstParticipeSeulOuPrecede(h, c), applique, sorties)) return false;
    if (h->BordGaucheSatisfaitCode(&Fonction66Lexie256SansGauche) && SujetPrecedeNoeudVerbal(h))
        PondereCandidat(50, applique);
    return true;
}

bool VerifieAdverbeAntepose(SArbre* h, SArbre* c)
{
    if (h == nullptr || c == nullptr || Noyau(c) == nullptr) return false;
    if ((ATrait(c, 1044) && !NoyauEstLexie326EnDebut(c)) || ExclutComplementTrait1344(c, h, true)) return false;
    const uint16_t modes = Modes(h);
    if (Noyau(c)->ExisteAutreLectureDeCategorie(129) && (modes & 7) != 0) return false;
    if (EstLexie(c, 526) || EstNiveau1a4AvecLectureAdjectif(c)) return false;
    if (modes == 32) {
        if (!EstLexie(h, lexie::parler) || !SansDependant(h) || !EstVideAvecTrait1037Ou1017(c)) return false;
        MetsCategorieCandidat(316);
        return true;
    }
    MetsCategorieCandidat(h->DonneCategorie());
    if (Neutre(c) && !h->PremierMotEstCategorie(184)) {
        if (EstEnDebutSansLocution292(c)) PondereCandidat(75, true);
        if (EstLexie(c, lexie::la) && !c->EstEnDebutDePhrase()) {
            if (Noyau(c)->EstMarqueF()) return false;
            PondereCandidat(75, true);
        }
        if ((modes & 8) != 0 && AutreLecture<&MotNonFaible>(c) && (!ATrait(c, 1036) || !SansDependant(c)) &&
            !EstVerbe1301SuiviDeComplement(h, c))
            PondereCandidat(75, true);
    }
    if (!Neutre(c) && AMarque(c, 0x20000 | 0x40000)) Indicateurs(0x60000);
    return VerifieDependantDeVerbe(h, c, true);
}

void InstalleRattachementProposition()
{
    InstalleConditionRattachementProposition(&VerifieDependantDeVerbe);
}

// ---- The conditions after their head. ----

bool AccepteCorrelativePostposee(SArbre* tete, SArbre* autre)
{
    if (!VerifieComplementAdverbialPostpose(tete, autre, false)) return false;
    SArbre* f214 = autre->DonneFilsGaucheDeFonction(fonction::correlative);
    if (EstVerbeAPronom146(tete) && (EstLexie(f214, lexie::tant) || EstLexie(f214, 1110))) PondereCandidat(75, true);
    return true;
}

bool AccepteComplementIncisePostpose(SArbre* tete, SArbre* autre)
{
    if (!EstInfinitifIntroduitAdmis(tete, autre) || !VerifieComplementAdverbialPostpose(tete, autre, false))
        return false;
    Indicateurs(0x80);
    return true;
}

bool AccepteComplementPostposeSaufLexie1066(SArbre* tete, SArbre* autre)
{
    return !EstLexie(autre, 1066) && VerifieComplementAdverbialPostpose(tete, autre, false);
}

bool AccepteComplementSansRelationCooc(SArbre* tete, SArbre* autre)
{
    if (tete == nullptr || autre == nullptr || RelationsPaire() != 0) return false;
    if (EstLexie1093PresentIndicatifPremierSingulier(autre) && FilsTousDe(autre, false, 57, 52, fonction::sujet))
        return false;
    if (autre->DonneDebut() < tete->DonneDebut()) {
        SArbre* d = autre->DonneFilsParmi(52, 57, 10);
        if (d == nullptr || !EstCategorie(d, 143) || Noyau(d)->ANiveau1A4() || d->DonneDebut() != 0) return false;
        if (!tete->EstEnFinDePhrase() || Neutre(autre)) return false;
    } else if (!Neutre(autre)) {
        PondereCandidat(85, true);
    } else {
        if (autre->DonneCategorie() == 454) {
            SArbre* dernier = tete->DonneDernierNoeud();
            if (dernier != nullptr && EstLexie(dernier, lexie::la) && !Noyau(dernier)->EstMarqueF()) return false;
            // EstLexie185Mode16Avec24Lexie269 is not given: it refuses nothing.
        }
        if (!VerifieComplementAdverbialPostpose(tete, autre, true)) return false;
    }
    if (AMarque(autre, 0x80)) Indicateurs(0x80);
    return true;
}

bool AccepteComplementDeLieu(SArbre* tete, SArbre* autre)
{
    if (tete == nullptr || autre == nullptr || Noyau(autre) == nullptr) return false;
    if (autre->DonneCategorie() != 435 && !(autre->DonneCategorie() == 45 && EstNomDeTitreSansNombrePrecedent(autre)))
        return false;
    if (Neutre(autre)) {
        // The determiner before the complement must not agree with it.
        const Mot* det = MotPrecedent(autre);
        if (det != nullptr && det->EstCategorie(53, false)) {
            if (autre->DonneGenre() == 1 && autre->DonneNombre() == 1 && (det->DonneGenre() & 1) != 0) return false;
            if (autre->DonneGenre() == 2 && (det->DonneGenre() & 2) != 0) return false;
        }
        PondereCandidat(85, true);
    }
    if (tete->DonneDebut() >= autre->DonneDebut() && (RelationsPaire() & 0x40) != 0) PondereCandidat(85, true);
    return VerifieComplementAdverbial(tete, autre);
}

bool VerifieComplementAdverbial(SArbre* tete, SArbre* autre)
{
    if (tete == nullptr || autre == nullptr) return false;
    if (tete->DonneDebut() < autre->DonneDebut()) return VerifieComplementAdverbialPostpose(tete, autre, false);
    if (tete->DonneCategorie() == 205) return Cond57ComplementDuParticipe(tete, autre);
    return VerifieDependantDeVerbe(tete, autre, true);
}

bool AccepteNegationPostposee(SArbre* tete, SArbre* autre)
{
    return EstTrait1368OuLexie874Ou326(autre, tete) && VerifieComplementAdverbialPostpose(tete, autre, false);
}

bool AccepteComplementPostposeHorsRelation40(SArbre* tete, SArbre* autre)
{
    return (RelationsPaire() & 0x40) == 0 && VerifieComplementAdverbialPostpose(tete, autre, true);
}

bool AccepteComplementPostposeUnique(SArbre* tete, SArbre* autre)
{
    if (autre == nullptr || !EstGroupeNominalNu(autre) || !autre->EstDetache()) return false;
    if (!VerifieComplementAdverbialPostpose(tete, autre, false)) return false;
    bool deja = false;
    for (uint16_t f : {268, 57, 58, 64, 59, 67, 61, 52, 53, 55})
        if (tete->DonneFilsDroitDeFonction(f) != nullptr) deja = true;
    if (!deja) PondereCandidat(80, true);
    return true;
}

bool AccepteComplementPostposeIncise(SArbre* tete, SArbre* autre)
{
    return VerifieComplementAdverbialPostpose(tete, autre, false) && autre->EstDetache();
}

bool AccepteComplementPostpose(SArbre* tete, SArbre* autre)
{
    if (VerbeCite(tete)) return false;
    return VerifieComplementAdverbialPostpose(tete, autre, false);
}

bool AccepteComplement66Postpose(SArbre* tete, SArbre* autre)
{
    if (tete == nullptr || autre == nullptr || Noyau(autre) == nullptr) return false;
    if (AMarque(tete, 0x10000) || ATrait(autre, 1003)) return false;
    if (!VerifieComplementAdverbialPostpose(tete, autre, true)) return false;
    const bool lexie256 =
        EstLexie(autre, lexie::ouRelatif) && autre->DonneCategorie() == 41 && !autre->EstEnFinDePhrase();
    if (lexie256 && Noyau(autre)->ANiveau1A4()) return false;
    if (RelationsPaire() != 0) PondereCandidat(70, true);
    if (lexie256) PondereCandidat(60, true);
    return true;
}

bool AccepteComplementPostposeSansIntroducteur263(SArbre* tete, SArbre* autre)
{
    if (tete == nullptr || autre == nullptr || autre->IntroducteurEstLexie(lexie::par)) return false;
    if (!VerifieMarque16SiRequise(tete, autre) || !VerifieComplementAdverbialPostpose(tete, autre, false)) return false;
    SArbre* intro = autre->DonneIntroducteur();
    return !(intro != nullptr && EstLexie1093PresentIndicatifPremierSingulier(tete) &&
             tete->DonneFilsDeFonction(fonction::objetDirect) == nullptr && NoyauEstLexie555Ou284(intro));
}

bool AccepteComplementPostposeLexie673(SArbre* tete, SArbre* autre)
{
    return EstLexie673AvecComplement36Ou193(autre) && VerifieComplementAdverbialPostpose(tete, autre, false);
}

bool AccepteInterrogatif164Postpose(SArbre* tete, SArbre* autre)
{
    PondereSelonCooccurrencesPaire(tete, autre, true);
    return VerifieComplementAdverbialPostpose(tete, autre, true);
}

bool AccepteInterrogatif162Postpose(SArbre* tete, SArbre* autre)
{
    PondereSelonLexie110EtRelations(tete, autre);
    return VerifieComplementAdverbialPostpose(tete, autre, true);
}

bool AccepteComplementPostposeSans285(SArbre* tete, SArbre* autre)
{
    if (tete == nullptr || autre == nullptr) return false;
    SArbre* p = tete->DonneFilsDroitDeFonction(285);
    if (p == nullptr) p = tete->DonneFilsDroitDeFonction(284);
    if (p != nullptr && p->DonneFinNoyau() == autre->DonneDebut() && p->DonneNombre() == 1 && p->DonneGenre() == 1)
        return false;
    return VerifieMarque16SiRequise(tete, autre) && VerifieComplementAdverbialPostpose(tete, autre, false);
}

bool AccepteExclamatifPostpose(SArbre* tete, SArbre* autre)
{
    if (autre == nullptr || EstAdjectivalAvecModifieur138Lexie475Ou755(autre)) return false;
    if (autre->DonneCategorie() == 1 && (!ATrait(autre, 1096) || ATrait(autre, 1093))) return false;
    return VerifieComplementAdverbialPostpose(tete, autre, false);
}

bool AccepteComplement64SelonNature(SArbre* tete, SArbre* autre)
{
    return PondereComplementVerbal64(tete, autre) && VerifieComplementAdverbialPostpose(tete, autre, true);
}

bool AccepteComplement58PostposeSansSemantique1733(SArbre* tete, SArbre* autre)
{
    if (!VerifieComplementAdverbialPostpose(tete, autre, true) || outils_noeud::ATraitSemantique(autre, 1733))
        return false;
    PondereComplementVerbal58Bis(autre, tete, true);
    return true;
}

bool AccepteComplement60Postpose(SArbre* tete, SArbre* autre)
{
    return VerifieComplementAdverbialPostpose(tete, autre, false) && AdmetComplementVerbeTrait1044(tete, autre, true);
}

// ---- The conditions before their head. ----

bool AccepteComplementAnteposeEtSujet(SArbre* tete, SArbre* autre)
{
    if (tete == nullptr || autre == nullptr) return false;
    if (SArbre* sujet = tete->DonneFilsGaucheDeFonction(fonction::sujet))
        if (sujet->FonctionsFilsGauchesParmi(nullptr, nullptr, false, 138)) return false;
    if (FilsTousDe(autre, false, 119)) return false;
    return VerifieDependantDeVerbe(tete, autre, true);
}

bool AccepteComplement62Antepose(SArbre* tete, SArbre* autre)
{
    if (autre == nullptr || Avant<&MotEstVerbeConjugable>(autre) != nullptr || Apres<&MotEstQui>(autre) != nullptr)
        return false;
    return VerifieDependantDeVerbe(tete, autre, true);
}

bool AccepteComplementAnteposeHorsRelation(SArbre* tete, SArbre* autre)
{
    if (autre == nullptr || RelationsPaire() != 0 || AdverbeAnteposeDevantDeterminant(autre) ||
        !VerifieDependantDeVerbe(tete, autre, true))
        return false;
    if (!autre->EstDetacheOuEnDebut()) PondereCandidat(20, true);
    return true;
}

bool AccepteComplementInciseAntepose(SArbre* tete, SArbre* autre)
{
    if (!EstInfinitifIntroduitAdmis(tete, autre) || !VerifieDependantDeVerbe(tete, autre, true)) return false;
    Indicateurs(0x80);
    return true;
}

bool AccepteConcessionAntepose(SArbre* tete, SArbre* autre)
{
    if (autre == nullptr || !autre->EstDetacheOuEnDebut() || !VerifieDependantDeVerbe(tete, autre, true)) return false;
    if (RelationsPaire() != 0) PondereCandidat(50, true);
    return true;
}

bool AccepteComplementTempsAntepose(SArbre* tete, SArbre* autre)
{
    return VerifieComplementTempsAntepose(tete, autre, true);
}

bool AccepteNegationAntepose(SArbre* tete, SArbre* autre)
{
    return EstTrait1368OuLexie874Ou326(autre, tete) && VerifieAdverbeAntepose(tete, autre);
}

namespace {

// The adverb opens its clause: the sentence's first word, or the word right
// after a sign (a comma, a colon, a bracket, a quote, a dash: categories 176
// to 188).
bool OuvreSaProposition(SArbre* adverbe)
{
    if (adverbe->EstEnDebutDePhrase()) return true;
    SArbre* premier = adverbe->DonnePremierNoeud();
    const Mot* mot = premier != nullptr ? premier->DonneNoyau() : nullptr;
    return mot != nullptr && mot->ChercheMotPrecedent(
                                 [](Mot* m, void*) { return m->DonneCategorie() >= 176 && m->DonneCategorie() <= 188; },
                                 nullptr) != nullptr;
}

}  // namespace

// An adverb before its verb. One that opens its clause stands there with
// the comma that sets it apart («Cependant, il pleut.», «Ensuite, lancez la
// commande.»): without it, the first word of a clause read as an adverb is
// mostly that of another construction («Si vous appuyez…», the conjunction;
// «Plus la mise à jour est importante, plus…», the correlative), and an
// opening adverb without its comma would get the advice to add one, which
// the sentence does not need. Inside the clause («Vous pouvez aussi
// utiliser…») the adverb is taken without a comma.
bool AccepteAdverbeAntepose(SArbre* tete, SArbre* autre)
{
    if (autre == nullptr || (!autre->FinitParVirgule() && OuvreSaProposition(autre))) return false;
    return !EstTrait1368OuLexie874Ou326(autre, tete) && VerifieAdverbeAntepose(tete, autre);
}

bool AccepteComplementAnteposeInterne(SArbre* tete, SArbre* autre)
{
    if (autre == nullptr || !EstGroupeNominalNu(autre) || !autre->EstDetache()) return false;
    return VerifieDependantDeVerbe(tete, autre, true) && !autre->EstEnDebutDePhrase();
}

bool AccepteComplementAnteposeSauf384(SArbre* tete, SArbre* autre)
{
    return !EstNoeud384Interjection1Trait1094AvecIntroducteur166(autre) && VerifieDependantDeVerbe(tete, autre, true);
}

bool AccepteComplement58Antepose(SArbre* tete, SArbre* autre)
{
    if (!VerifieDependantDeVerbe(tete, autre, true) || !PondereComplementVerbal58(tete, autre)) return false;
    if (autre->DonneCategorie() == 429 && !autre->EstDetache()) PondereCandidat(70, true);
    return true;
}

bool AccepteComplement58AnteposeSansSemantique1733(SArbre* tete, SArbre* autre)
{
    if (!VerifieDependantDeVerbe(tete, autre, true) || outils_noeud::ATraitSemantique(autre, 1733)) return false;
    PondereComplementVerbal58Bis(autre, tete, false);
    return true;
}

bool AccepteComplement64AnteposeSelonNature(SArbre* tete, SArbre* autre)
{
    if (!VerifieDependantDeVerbe(tete, autre, true) || (Modes(tete) & 31) == 0) return false;
    if (!PondereComplementVerbal64(tete, autre)) return false;
    if (!tete->ADrapeauCoocs(1) && Neutre(autre) && autre->DonneFilsGaucheDeFonction(138) != nullptr &&
        autre->DonneNombre() != 1)
        PondereCandidat(30, true);
    else
        PondereCandidat(75, true);
    return true;
}

bool AccepteExclamatifAntepose(SArbre* tete, SArbre* autre)
{
    if (autre == nullptr) return false;
    // An exclamative word of trait 1096 that starts the sentence, or lacks
    // trait 1093, passes on the gate alone; any other needs the participle
    // of lexeme 607 with its complements.
    if (ATrait(autre, 1096) && (autre->EstEnDebutDePhrase() || !ATrait(autre, 1093)))
        return VerifieDependantDeVerbe(tete, autre, true);
    return EstParticipePasse208Lexie607AvecComplements(autre) && VerifieDependantDeVerbe(tete, autre, true);
}

// ---- The conditions that weigh by their own steps. ----

namespace {

// The weight of a complement after «être» that carries a relative clause
// on its right: after «être», a group with its relative («il est là le jour
// où tout change», «c'est ici la page que je lis») reads first as the
// attribute or the element put forward, not as the complement these
// conditions attach. When the head word is «être» and the complement has a
// right child of function 248 that carries none of the marks 0x18F00000
// (no pause nor framing sets it apart), a relative of node category 489 or
// 493 lowers the candidate to 85 %; any other complement keeps its weight.
void PondereSelonComplementNominalDroit(SArbre* tete, SArbre* autre)
{
    if (!EstLexie(tete, lexie::etre) || autre == nullptr) return;
    SArbre* relative = autre->DonneFilsDroitDeFonction(248);
    if (relative == nullptr || !SansMarques18F00000(relative)) return;
    const uint16_t c = relative->DonneCategorie();
    if (c == 489 || c == 493) PondereCandidat(85, true);
}

// The word of the category, of the known lexeme; the node whose head word
// is of the category.
template <uint16_t K>
bool MotDeCategorie(const Mot* m)
{
    return m->EstCategorie(K, false);
}
template <uint16_t K>
bool MotDeLexie(const Mot* m)
{
    return m->EstLexie(K);
}
template <uint16_t K>
bool NoeudDeCategorie(SArbre* n)
{
    return EstCategorie(n, K);
}

bool MotLexie599a601(const Mot* m)
{
    return m->EstLexie(599) || m->EstLexie(600) || m->EstLexie(601);
}
bool MotLexie555Ou284(const Mot* m)
{
    return m->EstLexie(555) || m->EstLexie(lexie::pour);
}
// Lexeme 938 singular, 936 masculine singular, or 623.
bool MotLexie938_936_623(const Mot* m)
{
    return (m->EstLexie(938) && m->DonneNombre() == 1) ||
           (m->EstLexie(936) && m->DonneGenre() == 1 && m->DonneNombre() == 1) || m->EstLexie(623);
}
bool MotAdjectival(const Mot* m)
{
    return MotEstAdjectif51OuTrait1223Ou1224Ou1227OuValeur219Basse(m);
}
bool MotAdjectivalSans1004(const Mot* m)
{
    return MotAdjectival(m) && !m->ATrait(1004);
}
bool MotAdjectivalSans1226Ni1004(const Mot* m)
{
    return MotAdjectival(m) && !m->ATrait(1226) && !m->ATrait(1004);
}
// Category 4 failing the test of traits 1223, 1224, 1227 or a low weight.
bool MotCategorie4NonFaible(const Mot* m)
{
    return m->EstCategorie(4, false) && !MotATrait1223Ou1224Ou1227OuPoidsFaible(m);
}
bool MotIndefini1434Et1436(const Mot* m)
{
    return m->EstCategorie(129, false) && m->ATrait(1434) && m->ATrait(1436);
}
// A preposition of category 5 at level 0, or one of category 6 not at
// level 1 to 4.
bool MotPrepositionAvant60(const Mot* m)
{
    return (m->EstCategorie(5, false) && m->DonneNiveau() == 0) || MotEstPreposition6HorsSorte1a4(m);
}

// The reading at the node's first token other than the head word: lexeme
// 284 followed by a word of category 131.
bool LectureLexie284Devant131(Mot* m, void* noyau)
{
    return m != noyau && m->EstLexie(lexie::pour) &&
           m->ChercheMotSuivant(&Rappel<&MotDeCategorie<131>>, nullptr) != nullptr;
}

bool NonNeutre(SArbre* n)
{
    return !SansMarques18F00000(n);
}
bool NoeudSansPronomPersonnel(SArbre* n)
{
    const Mot* m = Noyau(n);
    return m == nullptr || !m->EstCategorie108Ou146A150();
}
bool Classe633OuMot45(SArbre* n)
{
    return DeClasse(n, 633) || EstCategorie(n, 45);
}
bool AvecFilsGauche189(SArbre* n)
{
    return n->DonneFilsGaucheDeFonction(189) != nullptr;
}
// A word of category 51 with trait 1005 or 1000, or an ordinal.
bool Adjectif1005Ou1000OuOrdinal(SArbre* n)
{
    return (EstCategorie(n, 51) && (ATrait(n, 1005) || ATrait(n, 1000))) || n->EstOrdinal();
}
bool Fonction35(SArbre* /*n*/, uint16_t fonction)
{
    return fonction == 35;
}
bool AttachementParticulierApres(SArbre* n, SArbre* autre)
{
    return EstComplementDeNomAdmis(n, autre, true);
}
bool Noeud404Lexie735(SArbre* n, ValeurArbre v)
{
    return EstCategorie404Lexie735DevantClasse627(n, Autre(v));
}
bool Trait1012DevantComplement1107(SArbre* n, ValeurArbre v)
{
    return Cond191AdverbeNom(n, Autre(v));
}
// Another reading over the node's span of category 4 failing the weak-word
// test, and the other node of category 511 starting where the node's head
// word ends.
bool Lecture4DevantQuantite(SArbre* n, ValeurArbre v)
{
    SArbre* c = Autre(v);
    return AutreLecture<&MotCategorie4NonFaible>(n) && c->DonneCategorie() == 511 &&
           n->DonneFinNoyau() == c->DonneDebut();
}
bool IntroduitPar8DevantPronom(SArbre* n, ValeurArbre v)
{
    return EstIntroduitPar8DevantPronom119(n, Autre(v));
}
bool Noeud36_37_287SansTrait1046(SArbre* n, ValeurArbre v)
{
    return EstNoeud36_37_287SansTrait1046(n, Autre(v));
}

// The word before the node's first reading of category 69, then the
// determiner of category 53 before that one, or null.
Mot* DeterminantAvantNombre(SArbre* n)
{
    Mot* nombre = Avant<&MotDeCategorie<69>>(n);
    return nombre != nullptr ? nombre->ChercheMotPrecedent(&Rappel<&MotDeCategorie<53>>, nullptr) : nullptr;
}

bool MotAdjectifOuParticipe(const Mot* m)
{
    return m->EstCategorie(51, false) || m->EstCategorie(208, false);
}
bool MotNom(const Mot* m)
{
    return m->EstCategorie(45, false);
}
// The reading written as the word passed (the same form, case aside).
bool MotMemeForme(Mot* m, void* mot)
{
    const char* a = m->DonneForme();
    const char* b = static_cast<const Mot*>(mot)->DonneForme();
    return a != nullptr && b != nullptr && strcasecmp(a, b) == 0;
}

bool MotDevine(const Mot* m)
{
    return m->DonneEcart() > 0;
}
bool MotTelQuEcrit(const Mot* m)
{
    return m->DonneEcart() == 0;
}
bool MotQuelconque(Mot*, void*)
{
    return true;
}
// A finite verb that opens the sentence (no reading before it).
bool MotVerbeFiniEnTete(Mot* m, void*)
{
    return m->EstCategorie(151, false) && (m->DonneModes() & 0xF) != 0 &&
           m->ChercheMotPrecedent(&MotQuelconque, nullptr) == nullptr;
}

}  // namespace

// An adverb after a verb that belongs to the words around it rather than
// to the verb: right before an adjective or a participle it qualifies that
// word («C'est beaucoup intéressant»: the check then reports the familiar
// «beaucoup»); right before a word read as a noun it introduces or
// determines that noun («Ils sont classés comme fichiers de travail.», «Il
// existe quelque outils»: the agreement of the participle, of the determiner
// is then checked); before a word the lexicon does not know it would carry
// the verb's group over a guess, on which the check holds back the verb's
// detections («On utilisent souvent Javascript.»); written twice in a row it is a doubled word («Il lit depuis
// depuis un fichier»), which the check reports; an adverb that governs the
// clause after it («peut-être» and its clause) completes no verb before it.
// Any other adverb or group, «Il mange lentement.», «Il part demain.», is left to the conditions.
bool AdverbeHorsDuVerbe(SArbre* autre)
{
    if (autre == nullptr || autre->DonneCategorie() != 35) return false;
    // The word and its repetition joined; an adverb that governs the clause
    // after it («peut-être», an incident element).
    if (autre->DonneFilsDeFonction(fonction::doublon) != nullptr ||
        autre->DonneFilsDeFonction(fonction::elementIncident) != nullptr)
        return true;
    if (autre->DonneNbFils() != 0) return false;
    Mot* mot = Noyau(autre);
    if (mot == nullptr) return false;
    if (Apres<&MotAdjectifOuParticipe>(autre) != nullptr) return true;
    if (Apres<&MotNom>(autre) != nullptr) return true;
    // Before a word the lexicon does not know (only guessed readings): the
    // verb's group would go on over a guess, on which the check holds back
    // the verb's own detections («On utilisent souvent Javascript.»).
    if (Apres<&MotTelQuEcrit>(autre) == nullptr && Apres<&MotDevine>(autre) != nullptr) return true;
    return autre->ChercheMotPrecedent(&MotMemeForme, mot) != nullptr ||
           autre->ChercheMotSuivant(&MotMemeForme, mot) != nullptr;
}

// A lone adverb before its verb, not set apart, that is no complement of
// it: right before a determiner the word may be that determiner's own
// («Toutes les marques sont vendues.»: «toutes» then reads as the adverb of
// «tout»); a word that also reads as a subordinating conjunction (170,
// 171 for «si», 172, 174), alone or with its own modifier («pas si»),
// opens the clause of the verb after it («Si vous appuyez sur la touche,
// …», «comme vous le voudriez»). Taken as the verb's complement, such a word
// leaves the check a clause it misreads: the subject group that does not
// open the sentence gets the comma advice after an opening complement, the
// verb after «si» the tense advice. «Demain il part.» (a pronoun after an
// adverb that is no conjunction) is left to the conditions.
bool AdverbeAnteposeDevantDeterminant(SArbre* autre)
{
    if (autre == nullptr || autre->EstDetache()) return false;
    const uint16_t c = autre->DonneCategorie();
    if (c != 35 && c != 36 && c != 37) return false;
    const Mot* mot = Noyau(autre);
    if (mot != nullptr && (mot->ExisteAutreLectureDeCategorie(170) || mot->ExisteAutreLectureDeCategorie(171) ||
                           mot->ExisteAutreLectureDeCategorie(172) || mot->ExisteAutreLectureDeCategorie(174)))
        return true;
    return autre->DonneNbFils() == 0 && Apres<&MotEstDeterminant>(autre) != nullptr;
}

// An infinitive with a pronoun on its left right after the finite verb that
// opens the sentence: the pronoun may be that verb's subject written without
// its hyphen («Devez vous partir demain ?»), which the check reports; the
// infinitive so read takes no adverb after it. «Il veut vous voir demain.»
// (a subject before the verb) is left to the conditions.
bool InfinitifApresVerbeEnTete(SArbre* tete)
{
    if (tete == nullptr || tete->DonneModes() != 16 || tete->DonneFilsGaucheDeFonction(165) == nullptr) return false;
    return tete->ChercheMotPrecedent(&MotVerbeFiniEnTete, nullptr) != nullptr;
}

bool AccepteComplementTempsPostpose(SArbre* tete, SArbre* autre)
{
    if (tete == nullptr || autre == nullptr || Noyau(tete) == nullptr || Noyau(autre) == nullptr) return false;
    // 1.
    if (EstLexie696NumeralOuSemantique1664(autre, tete, true)) return false;
    // 2.
    if (tete->BordDroitSatisfaitAvecNoeud(&AttachementParticulierApres, autre, false) ||
        tete->BordDroitSatisfaitAvec(&Noeud404Lexie735, Valeur(autre)) ||
        tete->BordDroitSatisfaitAvec(&Trait1012DevantComplement1107, Valeur(autre)))
        return false;
    // 3.
    bool sorties[5] = {false, false, false, false, false};
    if (!AnalyseGroupeQuantite(autre, EstParticipeSeulOuPrecede(tete, autre), true, sorties)) return false;
    const bool quantite = sorties[0];
    // 4. A plural time noun after a number whose determiner is plural.
    if (outils_noeud::ATraitSemantique(autre, 1664) && autre->DonneNombre() == 2)
        if (Mot* d = DeterminantAvantNombre(autre); d != nullptr && (d->DonneNombre() & 2) != 0) return false;
    // 5.
    if ((MotLexie938_936_623(Noyau(tete)) || AutreLecture<&MotLexie938_936_623>(tete)) &&
        tete->SansFilsSignificatif(true))
        return false;
    // 6.
    if (!VerifieComplementAdverbialPostpose(tete, autre, true)) return false;
    // 7.
    const bool lexie185 = EstLexie(tete, lexie::etre) || AutreLecture<&MotDeLexie<185>>(tete);
    if ((RelationsPaire() & 0x40) != 0 || tete->BordDroitSatisfaitAvec(&Lecture4DevantQuantite, Valeur(autre)) ||
        (NoyauEstLexie407Ou237AvecDeterminantCardinal(autre) && (lexie185 || EstLexie(tete, lexie::avoir)) &&
         !tete->ADrapeauCoocs(2)))
        PondereCandidat(85, true);
    // 8.
    if (EstLexie(tete, 929) && tete->DonneCategorie() == 208 && SansDependant(tete) && Neutre(autre)) {
        SArbre* d110 = autre->DonneFilsDeFonction(fonction::determinant);
        PondereCandidat(EstLexie(autre, lexie::heure) && DeClasse(d110, 583) ? 25 : 50, true);
    }
    // 9.
    if (EstLexie185AvecComplement268(tete) || EstParticipe208DevantComplement(tete, autre)) PondereCandidat(75, true);
    // 10.
    if (quantite && ATrait(tete, 2167)) {
        SArbre* objet = tete->DonneFilsGaucheDeFonction(fonction::objetDirect);
        if (objet != nullptr && objet->DonneCategorie() == 108) PondereCandidat(85, true);
    }
    // 11.
    if (Avant<&MotLexie599a601>(autre) != nullptr) PondereCandidat(15, true);
    // 12. The mark 16 is only offered to the head: its answer is not read.
    if (EstLexie(tete, lexie::etre) && tete->DonneNombre() == 1 && Neutre(autre) && EstGroupeNominalNu(autre))
        if (SArbre* sujet = tete->DonneFilsGaucheDeFonction(fonction::sujet);
            sujet != nullptr && NoyauEstLexie200Masculin(sujet))
            AjouteMarqueSiCompatible(16, tete);
    return true;
}

bool AccepteComplementPostposeSelonSujet(SArbre* tete, SArbre* autre)
{
    if (tete == nullptr || autre == nullptr) return false;
    if (AdverbeHorsDuVerbe(autre) || InfinitifApresVerbeEnTete(tete)) return false;
    // 1. and 2.
    if (AMarque(autre, 0x800000) || !VerifieComplementAdverbialPostpose(tete, autre, true)) return false;
    const uint16_t categorie = autre->DonneCategorie();
    SArbre* fils59 = tete->DonneFilsDeFonction(59);
    // 3. An infinitive clause not admitted as such.
    if ((categorie == 469 || categorie == 464) && !EstInfinitif464Ou469Admis(autre)) {
        SArbre* p47 = tete->DonneFilsGaucheDeFonction(fonction::auxiliaire);
        const bool passe = categorie == 469 && ATrait(tete, 1352) && AMarque(tete, 0x2) && AMarque(tete, 0x8) &&
                           fils59 != nullptr && EstLexie(fils59, 396) && Neutre(fils59) && p47 != nullptr &&
                           SArbre::Precede(p47, fils59) && SArbre::Precede(fils59, tete) && Neutre(autre);
        if (!passe && !VerifieConcordancePropositions469(tete, autre, true)) return false;
    }
    // 4.
    if (ATrait(tete, 1280) && ATrait(tete, 1289))
        if (SArbre* p = tete->DonneFilsGaucheDeFonction(fonction::objetDirect)) {
            SArbre* r = autre->DonneFilsGaucheDeFonction(96);
            if (autre->DonneFilsGaucheDeFonction(fonction::sujet) != nullptr && r != nullptr &&
                tete->EstImmediatementAvant(r) && EstCategorie(p, 148))
                return false;
        }
    // 5.
    if (categorie == 469) {
        SArbre* g59 = tete->DonneFilsGaucheDeFonction(59);
        if (!(g59 != nullptr && EstLexie(g59, 396))) {
            SArbre* objet = tete->DonneFilsDeFonction(fonction::objetDirect);
            if (tete->FonctionsFilsDroitsParmi(nullptr, nullptr, false, fonction::objetDirect, fonction::sujet) &&
                (objet == nullptr || EstCategorie(objet, 108)) &&
                tete->DonneFilsGaucheSatisfaisant(&NoyauEstPronomPersonnel148) == nullptr &&
                tete->ChercheADroite(&NoeudDeCategorie<184>) == nullptr &&
                tete->ACooccurrence(2481, 1, 0, false, false))
                PondereCandidat(40, true);
        }
    }
    // 6. and 7.
    if (RelationsPaire() != 0) PondereCandidat(40, true);
    PondereSiCategorie376Personne4(autre);
    if (categorie == 339 && !autre->EstEnFinDePhrase()) PondereCandidat(50, true);
    // 8. A verb of trait 2658 that still awaits relation 4.
    if (ATrait(tete, 2658) && ARelationCoocCandidate(tete, 4)) {
        if (tete->ADrapeauCoocs(2)) return true;
        if (tete->ACooccurrence(2613, 2, 1, false, false) && AMarque(autre, 0x200000)) {
            SArbre* m = autre->DonneDernierFilsDroitSiFonction(139);
            if (m != nullptr && m->AMarqueAuDebut(0x200000) && DeClasse(m, 632)) PondereCandidat(50, true);
        }
    }
    return true;
}

bool AccepteParticipePresentPostpose(SArbre* tete, SArbre* autre)
{
    if (tete == nullptr || autre == nullptr || Noyau(autre) == nullptr) return false;
    if (!EstParticipePresentPlausible(autre, true) || !ComplementsSatisfaitsNoeud(autre) ||
        tete->DonneFilsDroitDeFonction(129) != nullptr || !VerifieComplementAdverbialPostpose(tete, autre, false))
        return false;
    if (Neutre(autre) && !tete->BordDroitSatisfait(&NonNeutre)) {
        // 1. Read as an adjective after a verb of trait 2658 that has not
        // taken its relation 4.
        if (AutreLecture<&MotAdjectivalSans1226Ni1004>(autre) && ATrait(tete, 2658) && !tete->ADrapeauCoocs(4) &&
            !tete->ADrapeauCoocs(512))
            return false;
        // 2. The indefinite pronoun of traits 1434 and 1436 before it.
        if (Mot* w = Avant<&MotIndefini1434Et1436>(autre)) {
            if (w->ChercheMotPrecedent(&Rappel<&MotDeCategorie<184>>, nullptr) != nullptr) return false;
            PondereCandidat(75, true);
        } else {
            PondereCandidat(SansDependant(autre) || tete->BordDroitSatisfait(&Classe633OuMot45) ? 25 : 50, true);
        }
    }
    PondereSelonLecturesEtObjet74(autre);
    return true;
}

namespace {

// A noun group after a verb as its measure («Le film dure une heure.», «Il a
// dormi une heure.»): the verb's own data must leave no direct object to
// take (its cooccurrences read, none of them still expecting relation 1: a
// verb without cooccurrences says nothing and is refused, so «Il renomme le
// dialogue.» keeps its object through the verb's constructions), no noun
// group already taken on its right (the group would rather be that noun's
// complement or a second object), and the group's noun one of a quantity or
// of time (EstNomQuantifiable, the time nouns of trait 1664) under its
// determiner: «Il existe une carte.» keeps «carte» as the real subject.
bool GroupeNominalDeMesureAdmis(SArbre* tete, SArbre* autre)
{
    if (tete->DonneCoocs() == nullptr || ARelationCoocCandidate(tete, uint16_t{1} << 1)) return false;
    if (tete->DonneFilsDroitDeFonction(fonction::objetDirect) != nullptr) return false;
    if (autre->DonneFilsGaucheDeFonction(fonction::determinant) == nullptr) return false;
    return EstNomQuantifiable(autre) || outils_noeud::ATraitSemantique(autre, 1703) ||
           outils_noeud::ATraitSemantique(autre, 1862);
}

}  // namespace

bool AccepteComplementDeMesurePostpose(SArbre* tete, SArbre* autre)
{
    if (tete == nullptr || autre == nullptr) return false;
    if (autre->DonneCategorie() == 511 && !GroupeNominalDeMesureAdmis(tete, autre)) return false;
    if (NoyauEstLexie696DetermineSeulement(autre) || !VerifieComplementAdverbialPostpose(tete, autre, true) ||
        Refuse407SelonContexte(tete, autre))
        return false;
    if (tete->BordDroitSatisfaitAvec(&Noeud36Ou37SansTrait1040, Valeur(autre)) ||
        tete->BordDroitSatisfaitAvec(&IntroduitPar8DevantPronom, Valeur(autre)))
        return false;
    if (EstVerbeSansDroitAvant636(tete, autre)) return false;
    if (EstLexie(tete, lexie::avoir) && DeClasse(autre, 636) && EstComplementLexie397Determine(tete, autre))
        return false;
    // The nominal complement's weights (the complement first).
    if (!PondereComplementNomQuantifiable64(autre, tete)) return false;
    PondereSelonComplementNominalDroit(tete, autre);
    PondereSelonComplementDroit206(tete, autre);
    return true;
}

bool AccepteComplement58Postpose(SArbre* tete, SArbre* autre)
{
    if (tete == nullptr || autre == nullptr) return false;
    if (!VerifieComplementAdverbialPostpose(tete, autre, true) || EstInterjectionAdmiseSelonAutre(tete, autre) ||
        !PondereComplementVerbal58(tete, autre))
        return false;
    PondereSelonComplementNominalDroit(tete, autre);
    if (Avant<&MotDeLexie<293>>(autre) != nullptr && !AMarque(autre, 0x200000)) PondereCandidat(85, true);
    if (EstCategorie(autre, 68) && outils_noeud::ATraitSemantique(autre, 1524) &&
        tete->BordDroitSatisfait(&AvecFilsGauche189))
        PondereCandidat(85, true);
    if (DescendantDroitAccepteAutre(tete, autre)) PondereCandidat(50, true);
    return !tete->BordDroitSatisfaitAvec(&Noeud36Ou37SansTrait1040, Valeur(autre));
}

bool AccepteComplement59Postpose(SArbre* tete, SArbre* autre)
{
    if (tete == nullptr || autre == nullptr || Noyau(tete) == nullptr || Noyau(autre) == nullptr) return false;
    if (AdverbeHorsDuVerbe(autre) || InfinitifApresVerbeEnTete(tete)) return false;
    Mot* mot = Noyau(autre);
    const bool adjectival = AutreLecture<&MotAdjectival>(autre);
    // 1.
    if (SArbre* a = tete->DonneFilsDroitDeFonction(fonction::attributDuSujet);
        a != nullptr && a->DonneCategorie() == 129 && mot->ExisteAutreLectureDeCategorie(51) && Noyau(a) != nullptr &&
        Noyau(a)->ExisteAutreLectureDeCategorie(35) && a->EstImmediatementAvant(autre))
        return false;
    // 2.
    if (!EstTrait1368OuLexie874Ou326(autre, tete) && mot->EstLexie(621) &&
        (EstLexie(tete, 619) || EstLexie(tete, lexie::avoir))) {
        if (tete->EstImmediatementAvant(autre) &&
            (Apres<&MotDeCategorie<5>>(autre) != nullptr || tete->UnFilsGaucheSatisfait(&NoeudDeCategorie<150>) ||
             autre->EstEnFinDePhrase()))
            return false;
        PondereCandidat(35, true);
    }
    // 3. After «je» and lexeme 1093 in the present.
    if (EstLexie1093PresentIndicatifPremierSingulier(tete)) {
        if (AutreLecture<&MotAdjectivalSans1004>(autre) || AutreLecture<&MotLexie555Ou284>(autre)) return false;
        if (tete->UnFilsGaucheSatisfait(&NoeudDeCategorie<150>) &&
            autre->ChercheLectureAuDebut(&LectureLexie284Devant131, mot) != nullptr)
            return false;
        if (tete->DonneFilsDeFonction(fonction::objetDirect) == nullptr) {
            if (mot->ATrait(420))
                PondereCandidat(90, true);
            else if (mot->ATraitSemantiqueQualifie(1677, 0))
                PondereCandidat(90, true);
        }
        if (PondereSujet148Singulier1450(tete, autre)) PondereCandidat(75, true);
    }
    SArbre* dernier = tete->DonneDernierNoeud();
    // 4. and 5.
    if (EstLexie597OuLexie277AvecIntroducteur227(dernier) && EstLexie35AvecLecture51(autre)) return false;
    if (EstLexie185AvantLexie287(tete, autre)) return false;
    // 6.
    if (EstLexie(tete, lexie::etre) && mot->ATrait(2086))
        if (SArbre* sujet = tete->DonneFilsDeFonction(fonction::sujet);
            sujet != nullptr && NoyauEstLexie200MasculinSingulier(sujet) &&
            tete->UnFilsGaucheSatisfait(&NoeudDeCategorie<146>))
            return false;
    // 7.
    if (mot->EstLexie(597) && autre->SansFilsGauche(false)) {
        if (EstCategorie(dernier, 45)) {
            SArbre* d = dernier->DonneFilsDeFonction(fonction::determinant);
            if (d != nullptr &&
                (NoyauEstLexie307Ou961OuCategorieDeClasse583(d) || EstDeterminantATrait1064Singulier(d)))
                return false;
        }
        if (SArbre* g65 = tete->DonneFilsGaucheDeFonction(65); g65 != nullptr && EstLexie(g65, 498)) return false;
    }
    // 8. to 10.
    if (PrecedeNomTrait2058AvecLexie189(tete, autre)) return false;
    if (mot->EstLexie(lexie::bien) && EstLexie(dernier, lexie::grand)) return false;
    if (adjectival && dernier != nullptr && dernier->DonneCategorie() == 278) return false;
    // 11.
    if (tete->BordDroitSatisfaitAvec(&Noeud36_37_287SansTrait1046, Valeur(autre))) return false;
    // 12.
    if (!VerifieEpitheteOuAttribut(tete, autre, true, true)) return false;
    // 13. The same adverb twice.
    if (SArbre* x = tete->DonneDernierFilsDroitSiFonction(59); x != nullptr && Noyau(x) != nullptr) {
        const uint16_t cx = x->DonneCategorie();
        if ((cx == 35 || cx == 21) && cx == autre->DonneCategorie() && Noyau(x)->EstMemeLexieQue(mot, 0)) return false;
    }
    // 14.
    if (EstTrait375NeutreSuivi(autre, tete)) PondereCandidat(75, true);
    if (NoyauEstLexie206DeNiveau1a4SansMarques(autre) && !autre->EstEnFinDePhrase()) PondereCandidat(50, true);
    // 15.
    if (mot->EstLexie(798)) {
        if (SansDependant(autre) && tete->BordDroitSatisfait(&Adjectif1005Ou1000OuOrdinal)) PondereCandidat(60, true);
        if (EstLexie(tete, lexie::avoir) || NoyauEstLexie189Ou1027(tete)) {
            PondereCandidat(85, true);
            if (tete->DonneFinNoyau() == autre->DonneDebut()) PondereCandidat(90, true);
        }
    }
    // 16.
    if (mot->EstLexie(lexie::donc) && EstLexie(tete, lexie::voiler) && Noyau(tete)->ANiveau1A5() &&
        AutreLecture<&MotDeLexie<358>>(tete))
        return false;
    // 17.
    if (AutreLecture<&MotDeLexie<515>>(autre) && ATrait(tete, 2153)) return false;
    // 18.
    if (mot->ExisteAutreLectureDeCategorie(34) && dernier != nullptr)
        if (const Mot* d = Noyau(dernier->DonneFilsDeFonction(fonction::determinant))) {
            if (d->ATrait(1068)) return false;
            if (d->ATrait(1072) && d->DonnePersonnesLexie() == 4 && dernier->DonneNombre() == 2) return false;
        }
    // 19.
    return VerifieComplementAdverbialPostpose(tete, autre, false);
}

// ---- The anteposed conditions that weigh by their own steps. ----

bool AccepteComplementAnteposeSelonNature(SArbre* tete, SArbre* autre)
{
    if (tete == nullptr || autre == nullptr || RelationsPaire() != 0 || AdverbeAnteposeDevantDeterminant(autre))
        return false;
    const uint16_t categorie = autre->DonneCategorie();
    if (categorie == 436 && autre->IntroducteurEstLexie(lexie::par)) return false;
    if (autre->BordDroitSatisfaitCode(&Fonction35)) return false;
    const uint16_t modes = Modes(tete);
    if ((modes == 16 || modes == 32) && !VerifieMarque16SiRequise(tete, autre)) return false;
    if (VerifieSubjonctif185(autre, true)) return false;
    if (categorie == 469 && AMarque(autre, 0x800000)) return false;
    return EstInfinitif464Ou469Admis(autre) && VerifieDependantDeVerbe(tete, autre, true);
}

bool AccepteComplementAnteposeVerbeFini(SArbre* tete, SArbre* autre)
{
    if (tete == nullptr || autre == nullptr) return false;
    if (!autre->EstEnDebutDePhrase()) PondereCandidat(80, true);
    return (Modes(tete) & 7) != 0 && AccepteComplementAnteposeSelonNature(tete, autre);
}

bool AccepteParticipePresentAntepose(SArbre* tete, SArbre* autre)
{
    if (tete == nullptr || autre == nullptr) return false;
    if (!EstParticipePresentPlausible(autre, true) || !ComplementsSatisfaitsNoeud(autre) ||
        tete->DonneFilsGaucheDeFonction(129) != nullptr || !VerifieDependantDeVerbe(tete, autre, true))
        return false;
    PondereSelonLecturesEtObjet74(autre);
    // The indefinite pronoun before it: refused after a comma or at the
    // start, else 75 %.
    return PondereSiPrecedeDePronomIndefini1434(autre);
}

bool AccepteComplementDeMesureAntepose(SArbre* tete, SArbre* autre)
{
    if (tete == nullptr || autre == nullptr) return false;
    if (NoyauEstLexie696DetermineSeulement(autre) || !VerifieDependantDeVerbe(tete, autre, true)) return false;
    if (!PondereComplementNomQuantifiable64(autre, tete) || (Modes(tete) & 31) == 0) return false;
    if (tete->ADrapeauCoocs(1) || autre->EstDetache() || !EstIntroduitMemeDebutDetermine1066(autre)) {
        if (!EstLexie871Determine116OuQuantifie(autre)) PondereCandidat(85, true);
    } else {
        PondereCandidat(20, true);
    }
    return true;
}

bool AccepteComplementAnteposeSelonIntroducteur19(SArbre* tete, SArbre* autre)
{
    if (tete == nullptr || autre == nullptr || (RelationsPaire() & 0x40) != 0) return false;
    SArbre* f19 = autre->DonneFilsDeFonction(19);
    if (autre->EstEnDebutDePhrase() && f19 != nullptr && EstCategorie(f19, 175)) return false;
    if (!VerifieDependantDeVerbe(tete, autre, true) || EstNiveau1a4AvecLectureAdjectif(autre)) return false;
    const bool detache = autre->EstDetacheOuEnDebut();
    if (!Neutre(autre) && !detache) return false;
    if ((f19 != nullptr && !EstLexie(f19, 813)) || EstComplement19Lexie874Ou813Avant(autre)) PondereCandidat(85, true);
    return detache || EstProposition19Introduite(autre);
}

bool AccepteComplement60Antepose(SArbre* tete, SArbre* autre)
{
    if (tete == nullptr || autre == nullptr || Noyau(tete) == nullptr || Noyau(autre) == nullptr) return false;
    const uint16_t categorie = autre->DonneCategorie();
    const uint16_t modes = Modes(tete);
    // 1.
    if (categorie != 37) {
        if (categorie == 38 && !AutreLecture<&MotDeLexie<950>>(autre)) return false;
        if (ATrait(autre, 1044) && categorie != 38) return false;
        if (!VerifieDependantDeVerbe(tete, autre, true)) return false;
        if (EstLexie(autre, lexie::aussi) && autre->DonneFilsGaucheDeFonction(32) != nullptr) return false;
    }
    // 2.
    if ((RelationsPaire() & 0x40) != 0) PondereCandidat(50, true);
    if (AdmetComplementTrait1016(tete, autre)) PondereCandidat(25, true);
    if (NoyauATrait1053Ou1010(autre) && Neutre(autre) && modes != 16 && !ATrait(autre, 422)) PondereCandidat(75, true);
    // 3.
    if (EstLexie(autre, lexie::aussi) || modes != 16) Indicateurs(0x20000);
    // 4. An adverbial phrase of category 37: lexeme 1105 before an
    // infinitive whose left children are all personal pronouns, after a
    // preposition.
    if (categorie == 37) {
        if (!EstLexie(autre, lexie::tant) || modes != 16 || Noyau(tete)->ANiveau1A4() ||
            tete->UnFilsGaucheSatisfait(&NoeudSansPronomPersonnel))
            return false;
        if (Avant<&MotPrepositionAvant60>(autre) == nullptr) return false;
        Indicateurs(0x40000);
        return true;
    }
    // 5.
    if (NoyauATrait1053Ou1010(autre) || modes == 16 || autre->EstDetache() ||
        autre->DonneFilsGaucheDeFonction(23) != nullptr || autre->DonneFilsDroitDeFonction(fonction::incise) != nullptr)
        return true;
    PondereCandidat(75, true);
    return true;
}
