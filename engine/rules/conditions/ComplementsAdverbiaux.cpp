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
#include "engine/rules/conditions/ComplementsSelonDecisions.h"
#include "engine/rules/conditions/DecisionsComplements.h"
#include "engine/rules/conditions/NotationConditions.h"
#include "engine/rules/conditions/PonderationsComplements.h"
#include "engine/rules/frame/CadreConditions.h"
#include "engine/rules/predicates/DeterminantsNombres.h"
#include "engine/rules/predicates/EtapesBaseRegles.h"
#include "engine/rules/predicates/FilsParFonction.h"
#include "engine/rules/predicates/LexiesConnuesEntourage.h"
#include "engine/rules/predicates/LexiesConnuesNoyau.h"
#include "engine/rules/predicates/MembresReglesMots.h"
#include "engine/rules/predicates/PausesCategories.h"
#include "engine/rules/predicates/PonderationsCommunes.h"
#include "engine/rules/predicates/PositionsEtVerbes.h"
#include "engine/rules/predicates/PredicatsCoordination.h"
#include "engine/rules/predicates/TraitsLexicaux.h"
#include "engine/rules/predicates/VerbesFinis.h"
#include "engine/rules/regles/ConditionsReglesBinaires.h"
#include "engine/words/ClassesCategories.h"
#include "engine/words/Mot.h"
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
    return m->EstLexie(1137);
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
    return fonction == 66 && EstLexie(n, 256) && n->SansFilsGauche(false);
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
            if (!VerifieVerbeFini(h, c) || co->DonneFilsDeFonction(270) == nullptr) return false;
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
    if (intro != nullptr && (EstLexie(intro, 263) || EstCategorie(intro, 5)) && EstLexie(c, 1137) &&
        FilsTousDe(c, true, 223, 224)) {
        SArbre* dernier = h->DonneDernierNoeud();
        if (dernier != nullptr && (EstLexie(dernier, 1137) || AutreLecture<&MotLexie1137>(dernier))) return false;
    }
    // 6.
    if (!EstLexie(h, 185) && IntroducteurEstLexie555Ou284AvecModifieur1022(c)) return false;
    // 7.
    if (intro != nullptr && EstLexie1093PresentIndicatifPremierSingulier(h) && h->DonneFilsDeFonction(74) == nullptr) {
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
    if ((EstLexie(h, 320) || EstLexie(h, 592)) && AMarque(c, 0x800 | 0x10000)) PondereCandidat(40, true);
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
        else if (!c->IntroducteurEstLexie(284))
            PondereCandidat(75, true);
    }
    // 17. The word test of the word after the complement (MotOuvreGroupe)
    // is not given: its weight is left out.
    // 18.
    if ((EstLexie(c, 277) || EstLexie(c, 866)) && h->DonneFilsGaucheDeFonction(187) != nullptr &&
        h->DonneFilsDeFonction(24) == nullptr) {
        if (Apres<&MotCategorie170>(c) != nullptr) return false;
        PondereCandidat(85, true);
    }
    // 19.
    if (EstLexie(c, 256) && Noyau(c)->ANiveau1A4()) {
        if (c->DonneFilsDroitDeFonction(134) != nullptr) return false;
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
        if (g != nullptr && g->DonneCategorie() == 174 && g->DonneFilsDroitDeFonction(156) != nullptr &&
            AutreLecture<&MotLexie396>(g))
            PondereCandidat(50, true);
    }
    if (EstLexie(c, 185) && c->FonctionsFilsDroitsParmi(nullptr, nullptr, false, 59)) {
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
           m->EstCategorie(170, false) || m->EstLexie(529) || m->EstLexie(976) || m->EstLexie(292);
}
bool MotLexie284(const Mot* m)
{
    return m->EstLexie(284);
}
bool Verbe2681(SArbre* n)
{
    return EstVerbeTrait2681SansCooccurrence2(n);
}

}  // namespace

bool VerifieComplementDeVerbe(SArbre* h, SArbre* c, bool applique)
{
    if (h == nullptr || c == nullptr) return false;
    SArbre* sujet = h->DonneFilsDeFonction(270);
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
            if (avant->EstLexie(189) && EstTrait2058OuLexie1156Determine1072(c)) PondereCandidat(50, applique);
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
            const bool lexie468 = EstLexie(c, 468) || (ATrait(c, 1055) && (ATrait(c, 1017) || ATrait(c, 1022)));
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
        if (!EstLexie(h, 920) || !SansDependant(h) || !EstVideAvecTrait1037Ou1017(c)) return false;
        MetsCategorieCandidat(316);
        return true;
    }
    MetsCategorieCandidat(h->DonneCategorie());
    if (Neutre(c) && !h->PremierMotEstCategorie(184)) {
        if (EstEnDebutSansLocution292(c)) PondereCandidat(75, true);
        if (EstLexie(c, 206) && !c->EstEnDebutDePhrase()) {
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
    SArbre* f214 = autre->DonneFilsGaucheDeFonction(214);
    if (EstVerbeAPronom146(tete) && (EstLexie(f214, 1105) || EstLexie(f214, 1110))) PondereCandidat(75, true);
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
    if (EstLexie1093PresentIndicatifPremierSingulier(autre) && FilsTousDe(autre, false, 57, 52, 270)) return false;
    if (autre->DonneDebut() < tete->DonneDebut()) {
        SArbre* d = autre->DonneFilsParmi(52, 57, 10);
        if (d == nullptr || !EstCategorie(d, 143) || Noyau(d)->ANiveau1A4() || d->DonneDebut() != 0) return false;
        if (!tete->EstEnFinDePhrase() || Neutre(autre)) return false;
    } else if (!Neutre(autre)) {
        PondereCandidat(85, true);
    } else {
        if (autre->DonneCategorie() == 454) {
            SArbre* dernier = tete->DonneDernierNoeud();
            if (dernier != nullptr && EstLexie(dernier, 206) && !Noyau(dernier)->EstMarqueF()) return false;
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
    if (tete->DonneDebut() < autre->DonneDebut()) return VerifieComplementAdverbialPostpose(tete, autre, false);
    if ((RelationsPaire() & 0x40) != 0) PondereCandidat(85, true);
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
    return VerifieComplementAdverbialPostpose(tete, autre, false);
}

bool AccepteComplement66Postpose(SArbre* tete, SArbre* autre)
{
    if (tete == nullptr || autre == nullptr || Noyau(autre) == nullptr) return false;
    if (AMarque(tete, 0x10000) || ATrait(autre, 1003)) return false;
    if (!VerifieComplementAdverbialPostpose(tete, autre, true)) return false;
    const bool lexie256 = EstLexie(autre, 256) && autre->DonneCategorie() == 41 && !autre->EstEnFinDePhrase();
    if (lexie256 && Noyau(autre)->ANiveau1A4()) return false;
    if (RelationsPaire() != 0) PondereCandidat(70, true);
    if (lexie256) PondereCandidat(60, true);
    return true;
}

bool AccepteComplementPostposeSansIntroducteur263(SArbre* tete, SArbre* autre)
{
    if (tete == nullptr || autre == nullptr || autre->IntroducteurEstLexie(263)) return false;
    if (!VerifieMarque16SiRequise(tete, autre) || !VerifieComplementAdverbialPostpose(tete, autre, false)) return false;
    SArbre* intro = autre->DonneIntroducteur();
    return !(intro != nullptr && EstLexie1093PresentIndicatifPremierSingulier(tete) &&
             tete->DonneFilsDeFonction(74) == nullptr && NoyauEstLexie555Ou284(intro));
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
    if (SArbre* sujet = tete->DonneFilsGaucheDeFonction(270))
        if (sujet->FonctionsFilsGauchesParmi(nullptr, nullptr, false, 138)) return false;
    if (FilsTousDe(autre, false, 119)) return false;
    return VerifieDependantDeVerbe(tete, autre, true);
}

bool AccepteComplement62Antepose(SArbre* tete, SArbre* autre)
{
    return VerifieDependantDeVerbe(tete, autre, true);
}

bool AccepteComplementAnteposeHorsRelation(SArbre* tete, SArbre* autre)
{
    if (autre == nullptr || RelationsPaire() != 0 || !VerifieDependantDeVerbe(tete, autre, true)) return false;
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

bool AccepteAdverbeAntepose(SArbre* tete, SArbre* autre)
{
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
