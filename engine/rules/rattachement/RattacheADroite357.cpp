#include "engine/rules/rattachement/RattacheADroite357.h"
#include "engine/rules/rattachement/RattachementsAttributsEtSujets.h"

#include "engine/parse/CandidatArbre.h"
#include "engine/parse/Coordonnant.h"
#include "engine/parse/PonderationCandidat.h"
#include "engine/parse/RequetesNoeud.h"
#include "engine/parse/SArbre.h"
#include "engine/parse/typFils.h"
#include "engine/predicates/ConditionsBaseRegles.h"
#include "engine/predicates/ConditionsNominales.h"
#include "engine/predicates/MembresNoeuds.h"
#include "engine/predicates/NoeudsDernieresConditions.h"
#include "engine/predicates/NoeudsPremiereSerie.h"
#include "engine/predicates/NoeudsSecondJeu.h"
#include "engine/predicates/NoyauxComposes.h"
#include "engine/predicates/OutilsNoeud.h"
#include "engine/predicates/mots/MembresMots.h"
#include "engine/predicates/mots/PredicatsMot.h"
#include "engine/predicates/mots/RecherchesMots.h"
#include "engine/rules/conditions/ComplementsSelonDecisions.h"
#include "engine/rules/conditions/PredicatsQuantite.h"
#include "engine/rules/frame/CadreConditions.h"
#include "engine/rules/predicates/AccordSujetVerbe.h"
#include "engine/rules/predicates/CoocsAttendues.h"
#include "engine/rules/predicates/EtapesBaseRegles.h"
#include "engine/rules/predicates/FilsParFonction.h"
#include "engine/rules/predicates/MembresReglesMots.h"
#include "engine/rules/predicates/OperationsConditions.h"
#include "engine/rules/predicates/PredicatsRecherchesCooc.h"
#include "engine/rules/rattachement/EpreuvesAdjectifsEtSujets.h"
#include "engine/rules/rattachement/EpreuvesEnAttente.h"
#include "engine/rules/rattachement/EpreuvesObjetsEtAttributs.h"
#include "engine/rules/rattachement/OutilsRattachement.h"
#include "engine/rules/rattachement/RattachementsCourts.h"
#include "engine/rules/rattachement/RattachementsNomsRelatifsVerbes.h"
#include "engine/words/Mot.h"
#include "engine/words/NomsFonctions.h"
#include "engine/words/NomsLexies.h"

// The operations under their names here: SArbre::EstSansDependant is
// SArbre::SansFilsSignificatif, SArbre::NAPasDeDependantDroit
// SArbre::SansFilsDroit, SArbre::ARelationCooc SArbre::ADrapeauCoocs,
// SArbre::ChercheSurBordDroit SArbre::ChercheBordDroitSatisfaisant,
// SArbre::DonneFilsInitialSatisfaisantSelonFonction
// SArbre::DonneFilsGaucheSatisfaisantCode, SArbre::EstCoordinationDrapeau20
// SArbre::ADrapeauCoordination5, SArbre::EstCoordinationSorte8
// SArbre::EstCoordinationDeSorte8, SArbre::CompteMots
// SArbre::NonAnalyseDansSousArbreBis, SArbre::ANombreLexicalVariable
// SArbre::EstNombreVariable, span flag 0x400 SArbre::ADeterminant and 0x800
// SArbre::EstFormeComposee, second marks SArbre::AMarqueEtat;
// Mot::AAutreLectureDeCategorie is Mot::ExisteAutreLectureDeCategorie,
// Mot::ADrapeauLexical4 Mot::AEtatBit4, Mot::EstNiveau1a4 Mot::ANiveau1A4,
// Mot::EstCategorie71Ou100DeLongueur Mot::EstNombreDeLongueur,
// Mot::LexieContientTiret Mot::FormeLexieContientTrait;
// ComplementDetermineSelonFinale is EstLexie468FinalOuDetermine,
// DeterminantPluralOuComplement137_138_248 EstDeterminePlurielAvecComplement,
// AccordSujetVerbePossible VerifieAccordSujetVerbe, NomCompatibleAvecDependant
// NomAccordeAvecDependant, AjouteMarque4SiIndicateurPhrase8
// AjouteMarqueSecondaire4SiDrapeauPhrase8 (OperationsConditions.h).

using namespace outils_noeud;
using rattachement::Recevable;

// A complement with a special determiner after «il fait»: the measure of
// the impersonal «faire», a number or a noun a number determines
// (ComplementDetermineParUnNombre; here the number itself is one, «Il fait
// trente degrés»); the third argument changes nothing (its callers give
// false). Under it the direct-object reading is weighed down by half; a
// noun with an article («Il a fait une étude») keeps its weight.
static bool ComplementAvecDeterminantSpecialEnAttente(SArbre* noeud, bool nombre, bool /*option*/)
{
    return ComplementDetermineParUnNombre(noeud, nombre);
}
namespace {

void Pondere(int pourcentage)
{
    PondereCandidat(pourcentage, true);
}

bool Rel(int relation, std::initializer_list<uint16_t> relations)
{
    return Parmi(static_cast<uint16_t>(relation), relations);
}

// The node's number value is below 101; false without a value.
bool ValeurSous101(SArbre* noeud)
{
    const int64_t v = noeud->DonneValeurNombre();
    return v != SArbre::kSansValeur && v < 101;
}

bool ValeurEgale1(SArbre* noeud)
{
    return noeud->DonneValeurNombre() == 1;
}

bool NoeudCategorie420(SArbre* noeud)
{
    return noeud != nullptr && noeud->DonneCategorie() == 420;
}

bool MotLexie599Ou623(const Mot* mot)
{
    return mot != nullptr && (mot->EstLexie(599) || mot->EstLexie(623));
}

bool MotLexie1105Ou579(const Mot* mot)
{
    return mot != nullptr && (mot->EstLexie(lexie::tant) || mot->EstLexie(lexie::davantage));
}

bool MotCategorie136(const Mot* mot)
{
    return mot != nullptr && mot->EstCategorie(136, false);
}

bool MotEstLexie515Lecture(const Mot* mot)
{
    return MotEstLexie515(mot);
}

// A preposition reading (6) outside levels 1 to 4.
bool MotEstPreposition6HorsNiveau1a4(const Mot* mot)
{
    return mot != nullptr && mot->EstCategorie(6, false) && !mot->ANiveau1A4();
}

bool MotEstParticipe208Lecture(const Mot* mot)
{
    return mot != nullptr && mot->EstCategorie(208, false);
}

bool AutreLecture(SArbre* noeud, bool (*test)(const Mot*))
{
    return noeud->AAutreLectureMemeEtendue([](Mot* m, void* t) { return reinterpret_cast<bool (*)(const Mot*)>(t)(m); },
                                           reinterpret_cast<void*>(test));
}

// A left child of the head passes Pronom148JusteAvant with the head.
bool FilsGauchePronom148JusteAvant(SArbre* h)
{
    return h->DonneFilsGaucheSatisfaisantAvecCode(
               [](SArbre* f, ValeurArbre t, uint16_t /*fonction*/) {
                   return Pronom148JusteAvant(f, reinterpret_cast<SArbre*>(t));
               },
               reinterpret_cast<ValeurArbre>(h)) != nullptr;
}

// The determiner L passes EstDeterminantATrait1064EtNombre(L, 2).
bool Determinant1064Pluriel(SArbre* l)
{
    return l != nullptr && EstDeterminantATrait1064EtNombre(l, 2);
}

// ---- The relations. ----

bool SujetInverse(SArbre* h, SArbre* d, Mot* hm, Mot* dm, SArbre* l)
{
    // 1.
    if (DeClasse(d, 583) && d->DonneFilsDroitDeFonction(106) == nullptr && d->DonneFilsDroitDeFonction(85) == nullptr &&
        d->DonneFilsDroitDeFonction(248) == nullptr)
        return false;
    if ((d->EstVerbe() && d->DonneCategorie() == 276) || d->DonneCategorie() == 456 || dm->EstLexie(1020) ||
        d->ADrapeauCoordination5())
        return false;
    // 2.
    if (d->DonneCategorie() == 129) {
        if (dm->ATrait(1418)) return false;
        if (EstPronomIndefiniATrait1431_1433_1445(d) &&
            (dm->ExisteAutreLectureDeCategorie(35) || dm->ExisteAutreLectureDeCategorie(37) ||
             dm->ExisteAutreLectureDeCategorie(36))) {
            if (d->AAutreLectureMemeEtendue(&MotEstLexie1133, nullptr)) return false;
            Pondere(85);
        }
    }
    // 3.
    SArbre* g216 = d->DonneFilsGaucheDeFonction(216);
    if (g216 != nullptr && g216->DonneCategorie() == 37) return false;
    if (!PondereSiFils100(80, d)) return false;
    if (dm->AEtatBit4() && d->DonneCategorie() != 122 && d->DonneCategorie() != 113) return false;
    // 4.
    SArbre* p74 = h->DonneFilsGaucheDeFonction(fonction::objetDirect);
    if (p74 != nullptr && EstCategorie(p74, 108) && !h->AMarque(0x4)) {
        if (NoeudLexie249(p74) && h->DonnePersonnes() == 1 && h->DonneNombre() == 2) return false;
        if (NoeudLexie365(p74)) {
            if (h->DonnePersonnes() == 2 && h->DonneNombre() == 2) return false;
            if (VerifieAccordSujetVerbe(h, p74)) return false;
        }
    }
    // 5.
    if (NoyauEstLexie541PasseSimpleSingulierApresCategorie150(h) || AutreLecture(h, &MotEstLexie515Lecture))
        return false;
    if (hm->EstLexie(lexie::avoir) && h->DonneFilsGaucheSatisfaisantCode(&Pronom150EnFonction77Ou262) != nullptr)
        return false;
    if (h->EstCoordinationDeSorte8()) {
        SArbre* c3 = Fils(h, fonction::coordonnant);
        if (c3 != nullptr && Noyau(c3) != nullptr && Noyau(c3)->ANiveau1A4()) return false;
    }
    // 6.
    SArbre* p = h->DonneFilsGaucheSatisfaisantCode(&NoyauEstCategorie108Ou146A150);
    if (p != nullptr) {
        if (p->EstEnDebutDePhrase()) {
            if (NoyauEstLexie249Ou365(p)) return false;
            if (p == p74) return false;
        }
        if (NoyauEstPronomPersonnel148(p) && VerbeNomAvecPronom148Accorde(h)) {
            if (d->PremierMotEstCategorie(6) || Determinant1064Pluriel(l)) Pondere(85);
            if (h->EstCoordination()) {
                SArbre* c3 = Fils(h, fonction::coordonnant);
                if (c3 != nullptr && h->EstCoordinationDeSorte8() && Noyau(c3) != nullptr && Noyau(c3)->ANiveau1A4())
                    return false;
                Pondere(75);
            }
            Pondere(85);
        }
        if (NoyauEstLexie249Ou365(p)) {
            const uint16_t pd = d->DonnePersonnes();
            if ((pd == 1 || pd == 2) && (d->DonneNombre() & 2) != 0 && p->DonnePersonnes() == pd) return false;
            const uint16_t t = h->DonneTemps();
            PondereCandidat(90, pd == 4 && (t == 4 || t == 64) && h->DonneNombre() == 2 &&
                                    (h->DonnePersonnes() == 1 || h->DonnePersonnes() == 4) && p->DonnePersonnes() == 1);
        }
        PondereCandidat(50, NoyauEstPronomPersonnel146(p) && GroupeNominalConstruit(d));
    }
    // 7.
    PondereCandidat(40, NoyauEstLexie119Ou499(d) && h->DonneModes() != 2);
    // 8.
    PondereCandidat(30, AutreLecture(h, &MotEstNom45HorsTraits1223a1227EtLexie926) &&
                            FilsGauchePronom148JusteAvant(h) && Determinant1064Pluriel(l));
    // 9.
    if (EstGroupeDeQuantite(d, true)) {
        if (NoyauEst91OuSemantique1711Ou1664(d)) return false;
    } else {
        const bool a =
            !hm->EstLexie(lexie::etre) || h->ChercheMotPrecedent(&MotRelatif126SansVirgule, nullptr) == nullptr;
        const bool b = !hm->EstLexie(lexie::vivre) || !NoyauEstLexie185Ou357SubjonctifPresent(h, d, true, false);
        const bool c = !hm->EstLexie(lexie::etre) || (!h->AMarque(0x800) && !h->AMarque(0x10000));
        bool e = !hm->ATrait(2637) || hm->EstLexie(646) || hm->EstLexie(924) || l == nullptr;
        if (!e && !dm->ATrait(542)) {
            SArbre* r87 = d->DonneFilsDroitDeFonction(87);
            SArbre* r85 = d->DonneFilsDroitDeFonction(85);
            const bool sans87 = r87 == nullptr || r87->DonneCategorie() != 424;
            const bool sans85 = r85 == nullptr || !DeClasse(r85, 636);
            e = (!dm->EstLexie(lexie::temps) || !NoyauATrait1066EtNombre(l, 1)) || (sans87 && sans85);
        }
        if (a && b && c && e) {
            if (h->ChercheMotPrecedent(&Rappel<MotEstPronomRelatif>, nullptr) == nullptr) return false;
            Pondere(75);
        }
    }
    // 10.
    if (NoyauFoiAvecComplement475(d)) return false;
    // 11.
    if (VerbeLexie185AvecAuxiliaire(h, d)) {
        MetsCategorieCandidat(297);
        return true;
    }
    // 12.
    if (h->AMarqueEtat(0x4000) && !h->AMarque(0x20) && !h->AMarque(0x4)) {
        SArbre* c = h->DonneFilsDroitDeFonction(52);
        if (c == nullptr) c = h->DonneFilsDroitDeFonction(57);
        if (c != nullptr && c->NonAnalyseDansSousArbreBis() >= 11) Pondere(50);
    } else {
        SArbre* g129 = h->DonneFilsGaucheDeFonction(129);
        if (g129 != nullptr && g129->DonneFin() == h->DonneDebutNoyau() &&
            (g129->DonneCategorie() == 511 || g129->DonneCategorie() == 514) && !h->AMarque(0x1000))
            return false;
    }
    // 13.
    if (!EstGroupeNominalNu(d) && (!EstLexie1093AuPresent1reSingulier(h) || AntecedentCompatible(h, d))) {
        if (!InversionDuSujetAdmise(h, d) || !EstIndicatifSubjonctifOuConditionnel(h)) return false;
        return VerifieAccordSujetVerbe(h, d);
    }
    return false;
}

bool ObjetDirect(SArbre* h, SArbre* d, Mot* hm, Mot* dm, SArbre* l)
{
    // 1.
    if (Fils46BloqueRattachement(h, d)) return false;
    // 2.
    if (Lexie110AvecDeterminant63(h, d)) {
        if (dm->ATraitSemantique(1828) && dm->ExisteAutreLectureDeCategorie(207)) return false;
        if (d->AAutreLectureMemeEtendue(&MotAdmisSansTrait2665, nullptr)) return false;
        if (dm->EstLexie(lexie::besoin) && SuiviDePrepositionOuComplement85_87(d)) return false;
    }
    // 3.
    if ((dm->ATrait(1117) || dm->ATrait(1118)) && hm->EstLexie(lexie::faire) && l != nullptr && ATrait(l, 1064)) {
        SArbre* g270 = h->DonneFilsGaucheDeFonction(fonction::sujet);
        const uint16_t nombre = dm->ATrait(1117) ? 1 : 2;
        SArbre* premier = nullptr;
        if (g270 != nullptr && NoyauEstLexie119OuPronomDemonstratif119(g270) && l->DonneNombre() == nombre &&
            d->FonctionsFilsDroitsParmi(&premier, nullptr, false, 248) && premier != nullptr &&
            premier->DonneCategorie() == 489)
            return false;
    }
    // 4.
    if (!PondereSiFils100(75, d)) return false;
    if (dm->ATrait(1418) && CoordinationSansDernierMembreMarque(h)) return false;
    // 5.
    if (d->DonneCategorie() == 90 && d->SansFilsSignificatif(false) && h->DonneFinNoyau() == d->DonneDebut() &&
        NoyauLexie110AvecTestVerbal(h)) {
        SArbre* g270 = h->DonneFilsGaucheDeFonction(fonction::sujet);
        if (g270 != nullptr && g270->DonneCategorie() == 90 && g270->EstImmediatementAvant(h)) return false;
    }
    // 6.
    if (hm->EstLexie(lexie::valoir) && dm->EstLexie(935)) {
        SArbre* r87 = d->DonneFilsDroitDeFonction(87);
        if (r87 != nullptr && r87->DonneCategorie() == 424) return false;
    }
    if (VerbeTrait2638RefuseComplement(h, d)) return false;
    if (hm->EstLexie(929) && dm->ATrait(1114) && h->ADrapeauCoocs(0x4)) return false;
    // 7.
    if (!SujetDroitPronominal113Ou122(h)) return false;
    if (EstLexie1093AuPresent1reSingulier(h) && !AntecedentCompatible(h, d)) return false;
    if (dm->EstCategorie(129, false) && NoyauEstLexie189Fils78Determine(h)) return false;
    // 8.
    if (hm->EstLexie(lexie::avoir)) {
        if ((dm->ATrait(2175) || dm->ATrait(2532)) &&
            (!dm->EstLexie(397) || (l != nullptr && NoyauATrait1066EtNombre(l, 1) && l->EstImmediatementAvant(d)))) {
            SArbre* c87 = d->DonneFilsDeFonction(87);
            if (c87 != nullptr && c87->DonneCategorie() == 424) return false;
            SArbre* c85 = d->DonneFilsDeFonction(85);
            PondereCandidat(50, c85 != nullptr && DeClasse(c85, 636) && dm->EstLexie(397));
        }
        SArbre* g270 = h->DonneFilsGaucheDeFonction(fonction::sujet);
        SArbre* premier = nullptr;
        if (h->DonneModes() == 1 && h->DonneTemps() == 1 && h->DonnePersonnes() == 4 && h->DonneNombre() == 1 &&
            g270 != nullptr && g270->EstVerbe() && g270->DonneModes() == 16 && dm->EstCategorie(45, false) &&
            dm->ATrait(235) && h->DonneFinNoyau() == d->DonneDebut() &&
            d->FonctionsFilsGauchesParmi(&premier, nullptr, false, fonction::determinant) && premier != nullptr &&
            ATrait(premier, 1068) && premier->DonneNombre() == 1 && premier->EstImmediatementAvant(d))
            return false;
    } else if (hm->EstLexie(lexie::faire)) {
        SArbre* r78 = h->DonneFilsDroitDeFonction(78);
        PondereCandidat(50, r78 != nullptr && r78->DonneFin() != d->DonneDebut());
    } else {
        SArbre* r137 = d->DonneFilsDroitDeFonction(137);
        PondereCandidat(75, hm->ATrait(2153) && r137 != nullptr && EstLexie(r137, lexie::cher));
    }
    // 9.
    if (l != nullptr && (EstCategorie(l, 255) || ATrait(l, 1081)) && d->DonneCategorie() != 379 &&
        (dm->ATrait(1189) || d->AAutreLectureMemeEtendue(&MotTrait1189Singulier, nullptr)) &&
        (d->DonneNombre() & 1) != 0 && h->ACooccurrence(2617, 1, 1, false, false))
        Pondere(NoyauEstLexie189Ou1027(h) ? 75 : 90);
    // 10.
    SArbre* c255 = h->DonneFilsDeFonction(fonction::repriseObjetDirect);
    PondereCandidat(75, c255 != nullptr && c255->DonneCategorie() == 259 && !EstPlurielOuDeterminantPluriel(c255));
    // 11.
    SArbre* g270 = h->DonneFilsGaucheDeFonction(fonction::sujet);
    PondereCandidat(70, hm->ATrait(2099) && h->DonneFilsGaucheSatisfaisant(&EstPronom108Personne4) != nullptr &&
                            VerbeAdmetSelonTraits2681a2684(h) && DeterminantTrait1064Ou1080OuCategorie71(d) &&
                            g270 != nullptr && EstLexie(g270, lexie::il) && g270->DonneGenre() == 1 &&
                            g270->DonneNombre() == 1);
    // 12.
    if (l != nullptr) {
        SArbre* r59 = h->DonneFilsDroitDeFonction(59);
        if ((l->EstCardinalPluriel() || (EstCategorie(l, 71) && ValeurEgale1(l))) && r59 != nullptr &&
            r59->DonneFinNoyau() == d->DonneDebut() && Complement59RefuseNumeral(r59, d))
            return false;
        SArbre* r137 = d->DonneFilsDroitDeFonction(137);
        if (EstCategorie(l, 62) && h->ACooccurrence(2618, 1, 1, false, false) && r137 != nullptr &&
            EstParticipePasse208MarqueDeNiveau1a4(r137) && d->EstImmediatementAvant(r137))
            return false;
        if (Lexie286AvecComplement140Pluriel(h, d)) return false;
    }
    // 13.
    SArbre* n = h->ChercheBordDroitSatisfaisant(&AFilsDroit248Categorie489, false);
    if (n != nullptr) {
        SArbre* c = n->DonneFilsDroitDeFonction(248);
        SArbre* g110 = n->DonneFilsGaucheDeFonction(fonction::determinant);
        SArbre* g74 = c != nullptr ? c->DonneFilsGaucheDeFonction(fonction::objetDirect) : nullptr;
        PondereCandidat(
            50, c != nullptr && EstLexie(c, lexie::avoir) && EstCategorie(c, 205) && !c->AMarque(0x200000) &&
                    !c->AMarque(0x4000000) && EstLexie(c->DonneAuxiliaire(), lexie::avoir) &&
                    c->DonneNombreMotNoyau() == 1 && c->DonneGenre() == 1 && EstCategorie(n, 45) &&
                    (n->DonneNombre() != 1 || n->DonneGenre() != 1) && g110 != nullptr &&
                    (ATrait(g110, 1068) || ATrait(g110, 1072)) && g74 != nullptr && EstLexie(g74, lexie::queRelatif) &&
                    h->ACooccurrence(2481, 1, 0, false, false) && c->DonneFin() == d->DonneDebut());
    }
    // 14.
    AjouteMarquesSecondairesARetirer(0x40000);
    return true;
}

bool Attribut(SArbre* h, SArbre* d, Mot* dm, SArbre* l)
{
    // 1.
    PondereCandidat(
        65, VerbeLexie185Present1reSingulier(h) && l != nullptr && l->EstNombreVariable() && l->DonneNombre() == 2);
    // 2.
    SArbre* r87 = d->DonneFilsDroitDeFonction(87);
    if (r87 != nullptr && r87->DonneCategorie() == 420 && r87->DonneFilsDeFonction(fonction::objetDirect) != nullptr)
        return false;
    if (h->UnFilsDroitSatisfait([](SArbre* f) { return f != nullptr && f->DonneCategorie() == 436; })) return false;
    if (!CategorieTeteAdmise(h) || dm->EstLexie(1114) || dm->EstLexie(1020) || Pronom129SeulAdjectivable(d))
        return false;
    if (!PondereSiFils100(80, d)) return false;
    if (h->DonneFilsDroitDeFonction(139) != nullptr) return false;
    // 3.
    SArbre* g65 = h->DonneFilsGaucheDeFonction(65);
    if (dm->EstLexie(1100) && l != nullptr &&
        (NoyauATrait1066EtNombre(l, 1) || (ATrait(l, 1072) && l->DonneNombre() == 1) ||
         NoyauATrait1072EtCodeValeur32(l)) &&
        g65 != nullptr && VerbeLexie185AvecComplement65(h, g65, true))
        return false;
    // 4.
    if (l != nullptr) {
        Mot* lm = Noyau(l);
        if (lm->EstCategorie(57, false)) {
            PondereCandidat(50, lm->ExisteAutreLectureDeCategorie(51) || lm->ExisteAutreLectureDeCategorie(35));
        } else if (l->DonneCategorie() == 63) {
            PondereCandidat(35, d->AAutreLectureMemeEtendue(&Rappel<MotEstParticipe208Lecture>, nullptr) &&
                                    l->EstImmediatementAvant(d));
        } else {
            PondereCandidat(10, NoyauATrait1066EtNombre(l, 2) && d->EstCardinalPluriel() &&
                                    (d->DonneFilsGaucheDeFonction(234) != nullptr ||
                                     d->ChercheMotPrecedent(&Rappel<MotEstAdjectifIndefini>, nullptr) != nullptr));
        }
        PondereCandidat(75, r87 != nullptr && r87->DonneCategorie() == 420 && SujetNonPronominal121_122_120(d, h));
    }
    // 5.
    if (d->DonneCategorie() == 456 &&
        h->BordDroitSatisfaitAvec(
            [](SArbre* n, ValeurArbre v) { return NomAccordeAvecDependant(n, reinterpret_cast<SArbre*>(v)); },
            reinterpret_cast<ValeurArbre>(d)))
        Pondere(20);
    else if (d->AAutreLectureAvecMotMemeEtendue(&NomTrait372MemeGenre, d))
        Pondere(85);
    // 6.
    if (!EstGroupeNominalNu(d)) return true;
    return !NoyauATrait2658Selon185Ou2654(h, true);
}

bool SujetReel(SArbre* h, SArbre* d, Mot* hm, Mot* dm, SArbre* l)
{
    if (dm->EstLexie(1020) || !CategorieTeteAdmise(h) || !PondereSiFils100(70, d)) return false;
    if (hm->ATrait(2036) && !(hm->EstLexie(lexie::etre) && EstGroupeNominalNu(d)) && !ATrait(l, 1064)) return false;
    if (hm->EstLexie(lexie::etre)) {
        PondereCandidat(85, l != nullptr && l->DonneNombre() == 1);
        PondereCandidat(40, d->DonneCategorie() == 68);
    }
    if (hm->EstLexie(lexie::avoir) && Lexie110AvecPronom262Adjacent(h, 8) &&
        h->DonneFilsGaucheDeFonction(187) != nullptr && h->DonneFilsDeFonction(24) == nullptr && EstLexie(l, 279))
        return false;
    if (VerifieDeterminantNumeral(d, false, false) &&
        (d->DonneFilsGaucheDeFonction(234) != nullptr || d->DonneFilsGaucheDeFonction(289) != nullptr)) {
        if (!d->ADeterminant()) return false;
        Pondere(20);
    }
    return true;
}

// A noun among the right children the verb has taken so far: a group of
// «du» or «des» after it is that noun's complement («dépendre de tout ou
// partie du fichier»: «du fichier» goes with «partie»), not the verb's.
bool NomADroiteDuVerbe(const SArbre* h)
{
    const typFils* f = h->DonneEntrees();
    for (int i = 0; f != nullptr && i < h->DonneNbFils(); ++i) {
        if (!f[i].A(typFils::kDroite) || f[i].monFils == nullptr) continue;
        const Mot* m = f[i].monFils->DonneNoyau();
        if (m != nullptr && (m->EstCategorie(45) || m->EstCategorie(68))) return true;
    }
    return false;
}

}  // namespace

bool PondereSiFils100(int pourcentage, SArbre* noeud)
{
    if (noeud == nullptr) return false;
    if (noeud->DonneFilsDroitDeFonction(100) == nullptr) return true;
    if (!noeud->ADeterminant()) return false;
    Pondere(pourcentage);
    return true;
}

bool NoeudAvecLectureLexie599Ou623(SArbre* noeud)
{
    if (!AvecNoyau(noeud)) return false;
    if (NoyauEstLexie936MasculinSingulier(noeud) || EstLexie(noeud, 938) ||
        noeud->AAutreLectureMemeEtendue(&Rappel<MotEstLexie938Ou936MasculinSingulier>, nullptr))
        return true;
    return noeud->AAutreLectureMemeEtendue(&Rappel<MotLexie599Ou623>, nullptr);
}

bool Fonction38Adverbe1342(SArbre* fils, uint16_t fonction)
{
    const Mot* mot = Noyau(fils);
    return fonction == 38 && mot != nullptr && mot->EstCategorie(35, false) && mot->ATrait(1342) &&
           mot->ExisteAutreLectureDeCategorie(4);
}

bool Pronom129SeulAdjectivable(SArbre* noeud)
{
    return AvecNoyau(noeud) && noeud->DonneCategorie() == 129 && noeud->SansFilsSignificatif(false) &&
           Noyau(noeud)->ExisteAutreLectureDeCategorie(51);
}

bool Lexie110AvecDeterminant63(SArbre* tete, SArbre* dependant)
{
    SArbre* premier = nullptr;
    return EstLexie(tete, lexie::avoir) && dependant != nullptr &&
           dependant->FonctionsFilsGauchesParmi(&premier, nullptr, false, fonction::determinant) &&
           premier != nullptr && premier->DonneCategorie() == 63;
}

bool BordDroitCategorie420Selon(SArbre* coordonne, SArbre* dernier)
{
    if (coordonne == nullptr) return false;
    const bool a420 = coordonne->BordDroitSatisfait(&NoeudCategorie420);
    return coordonne == dernier ? a420 : !a420;
}

bool Pronom129Trait2537(SArbre* noeud)
{
    const Mot* mot = Noyau(noeud);
    if (mot == nullptr) return false;
    const bool categorie = mot->EstCategorie(129, false) ||
                           (mot->EstCategorie(134, false) && noeud->DonneFilsGaucheDeFonction(114) != nullptr);
    return categorie && mot->ATrait(2537) && noeud->SansFilsDroit(false);
}

bool RattacheADroite357(SArbre* h, SArbre* d, int relation)
{
    if (!Recevable(h, d, relation)) return false;
    Mot* hm = h->DonneNoyau();
    Mot* dm = d->DonneNoyau();
    // 1.
    if (!PreRattachementVerbal(d, h, relation)) return false;
    // 2.
    SArbre* l = d->DonneFilsGaucheDeFonction(fonction::determinant);
    if (Rel(relation, {2, 9}) && l != nullptr && l->DonneCategorie() == 63 && l->EstImmediatementAvant(d) &&
        NoeudQuantiteApresDeterminant63(d))
        return false;
    // 3.
    if (dm->EstLexie(lexie::fois) && d->DonneCategorie() != 276) {
        SArbre* r248 = d->DonneFilsDroitDeFonction(248);
        if (r248 == nullptr || !DeCategorie(r248, {454, 491}) || l == nullptr ||
            !(ATrait(l, 1066) || ATrait(l, 1067) || ATrait(l, 1068)))
            return false;
    }
    if (d->DonneCategorie() == 371 && (relation != 1 || !h->ACooccurrence(2525, 1, 1, false, false))) return false;
    // 4.
    if (dm->ATrait(1114) && h->DernierNoeudSatisfait(&NoeudAvecLectureLexie599Ou623)) {
        if (relation == 6) return false;
        Pondere(75);
    }
    // 5.
    if (d->DonneCategorie() == 369) {
        if (h->AMarque(0x20000000))
            Pondere(75);
        else if (relation == 1 && ObjetCategorie369Refuse(h, d))
            return false;
    }
    // 6.
    PondereCandidat(85, PremierElementSatisfaitAvecFonction(h, &Fonction38Adverbe1342));
    // 7.
    const auto poids1703 = [&] {
        SArbre* r38 = d->DonneFilsDroitDeFonction(38);
        PondereCandidat(75, dm->ATraitSemantique(1703) && r38 != nullptr && ATrait(r38, 1343));
    };
    if (relation == 0) {
        poids1703();
    } else {
        if (GroupeNominalConstruit(d) && !h->UnFilsSatisfait(&NoyauEstPronomPersonnel146)) {
            if (relation == 2) {
                if (hm->EstLexie(1042)) return false;
                PondereCandidat(30, l == nullptr && !(hm->EstLexie(lexie::etre) && dm->EstLexie(lexie::unNombre)));
            } else if (hm->EstLexie(lexie::faire) &&
                       ((DeClasse(d, 583) && ValeurSous101(d) &&
                         (NoyauEstLexie200MasculinSingulier(Fils(h, fonction::sujet)) ||
                          h->DonneFilsDroitDeFonction(245) != nullptr ||
                          (h->DonneModes() == 16 && AjouteMarqueSiCompatible(0x10, h)))) ||
                        (dm->ATrait(1429) &&
                         (dm->EstLexie(464) || d->AAutreLectureMemeEtendue(&Rappel<MotLexie1105Ou579>, nullptr))))) {
                // Nothing more in this step.
            } else if (hm->ATrait(1280)) {
                if (relation != 1 || h->ChercheMotPrecedent(&Rappel<MotCategorie136>, nullptr) == nullptr) return false;
                Pondere(60);
            } else if (hm->ATrait(2037) && d->DonneCategorie() == 71 && dm->EstNombreDeLongueur(4)) {
                Pondere(85);
                if (relation != 1) return false;
            } else if (dm->ATrait(2038)) {
                if (hm->EstLexie(lexie::avoir) && Rel(relation, {1, 8})) {
                    SArbre* r91 = d->DonneFilsDroitDeFonction(91);
                    return r91 != nullptr && r91->DonneCategorie() == 420;
                }
                if (relation != 1) return false;
                return AjouteMarquesSecondaires(8, h);
            } else if (h->DonneModes() != 16) {
                if (relation != 1 || !NoyauLexie121Ou1018Pluriel(d)) return false;
                if (d->ChercheMotSuivant(&Rappel<MotEstPreposition6HorsNiveau1a4>, nullptr) != nullptr ||
                    d->ChercheMotSuivant(&Rappel<MotEstNom45HorsTraits1223a1227EtLexie926>, nullptr) != nullptr)
                    Pondere(35);
                else
                    Pondere(ReglageSecondOctetEgal2() ? 85 : 60);
            } else if (!AjouteMarqueSecondaire4SiDrapeauPhrase8()) {
                return false;
            }
        }
        if (DeterminantCardinalPluriel234(d))
            Pondere(75);
        else if (relation != 14)
            poids1703();
    }
    // 8.
    if (NoyauLexie189AvecTestVerbal(h)) {
        if (!ComplementAvecDeterminantSpecialEnAttente(d, true, false)) {
            if (relation == 8) return false;
        } else if (relation != 8) {
            Pondere(50);
        }
    }
    // 9.
    const bool t = NoyauATrait2658Selon185Ou2654(h, true) && EstDeterminePlurielAvecComplement(d);
    PondereCandidat(50, t && relation != 8);
    if (relation != 6) {
        PondereCandidat(25, d->DonneCategorie() == 89 && dm->FormeLexieContientTrait());
        if (relation != 0 && !SujetGroupeDeQuantiteAdmis(d, h, relation)) return false;
        PondereCandidat(95, Rel(relation, {1, 2, 8, 14}) && EstLexie468FinalOuDetermine(h, d, false));
        if (Rel(relation, {1, 8}) && hm->ATrait(2165)) {
            Coordonnant* coordination = CommeCoordination(d);
            SArbre* dernier = coordination != nullptr ? coordination->DonneDernierCoordonne() : nullptr;
            if (dernier != nullptr && dernier->AMarque(0x200000000000) && EstCategorie(dernier, 45) &&
                coordination->TousCoordonnesSatisfontAvec(&BordDroitCategorie420Selon, dernier))
                return false;
        }
    }
    // 10.
    if (Noyau511AvecDeterminantPluriel(d, true)) {
        PondereCandidat(85, relation != 0 && relation != 6 && SansMarques18F00000(d) &&
                                h->DernierNoeudSatisfait(&Pronom129Trait2537));
        SArbre* g165 = h->DonneFilsGaucheDeFonction(165);
        PondereCandidat(75, relation == 1 && h->AMarque(0x4) && g165 != nullptr && EstCategorie(g165, 108) &&
                                h->EstFormeComposee());
    }
    // 11.
    if (Rel(relation, {1, 2, 8}) && d->DonneCategorie() == 276 && d->IntroducteurEstLexie(lexie::de) &&
        PremierElementSatisfaitAvecFonction(h, &Fonction59Categorie55Ou57))
        return false;
    // 12.
    switch (relation) {
        case 0: return SujetInverse(h, d, hm, dm, l);
        case 1: return ObjetDirect(h, d, hm, dm, l);
        case 2: return Attribut(h, d, dm, l);
        case 6:
        case 14: PondereCandidat(75, EstParticipe208DevantComplement(h, d)); return true;
        case 8: return SujetReel(h, d, hm, dm, l);
        // The «de» complement: a noun group after its verb only when
        // «du» or «des» opens it («dépendre des options»; the lexicon
        // has no preposition in those words), of a verb node (151) that
        // is no past participle alone («tout ou partie du fichier»:
        // «partie» is no participle of «partir» there), with no noun of the verb's before
        // the group and no subject of such a group («Tout ou partie du
        // texte provient…»: that group is the complement of a noun, its
        // reading as a subject a wrong one).
        case 4:
            return GroupeOuvertParArticleContracte(d) && h->DonneCategorie() == 151 && !h->EstParticipePasseSeul() &&
                   !NomADroiteDuVerbe(h) && !GroupeOuvertParArticleContracte(Fils(h, fonction::sujet));
        case 9:
            if (dm->EstLexie(lexie::cela) || dm->EstLexie(1020) || !CategorieTeteAdmise(h)) return false;
            return !Pronom129SeulAdjectivable(d);
        default: return false;
    }
}
