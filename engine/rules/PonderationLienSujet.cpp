#include "engine/rules/PonderationLienSujet.h"

#include <cstdint>
#include <limits>

#include "base/containers/Liste.h"
#include "engine/parse/CheminParcours.h"
#include "engine/parse/Coordonnant.h"
#include "engine/parse/SArbre.h"
#include "engine/parse/typCadreNoeud.h"
#include "engine/predicates/MembresNoeuds.h"
#include "engine/predicates/NoeudsSecondJeu.h"
#include "engine/predicates/PredicatsPartagesRegles.h"
#include "engine/predicates/TestsReglesGrammaire.h"
#include "engine/predicates/accord/ControleurAccord.h"
#include "engine/predicates/accord/NomsQuantifies.h"
#include "engine/predicates/mots/FrontieresMot.h"
#include "engine/predicates/mots/MembresMots.h"
#include "engine/predicates/mots/ReglagesPredicats.h"
#include "engine/rules/DesaccordSujetVerbe.h"
#include "engine/rules/predicates/PredicatsCardinaux.h"
#include "engine/rules/predicates/PredicatsCoordination.h"
#include "engine/words/ClassesCategories.h"
#include "engine/words/Mot.h"
#include "engine/words/NomsFonctions.h"
#include "engine/words/NomsLexies.h"
#include "settings/_Reglages.h"

// The word operations under their names here: a reading set aside by the
// searches (Mot::EstLectureIgnoree) is Mot::ANiveau1A5, a reading of kind 1
// to 4 (Mot::EstSorteLecture1A4) Mot::ANiveau1A4; another reading of a
// category (Mot::AAutreLectureDeCategorie) is
// Mot::ExisteAutreLectureDeCategorie.
//
// The verb test 271 (Mot::ABit271) is Mot::EstVerbeLexieA, as in
// EstTempsVerbalDistinctif; NoyauALectureFinissantAvec is
// SArbre::AAutreLectureAvecMotMemeEtendue.
//
// Not asked, for want of their data or tests: the second indicator byte's
// bit 4 of a subject placed after its verb (the reading model has no such
// byte: every such subject is taken as lacking it, so an inverted subject is
// always left alone with the pass flag clear), and the acceptance of a left
// child of function 129, whose test for the categories other than 463 is
// not given (such a child is taken as acceptable: nothing is rejected).

namespace {

Mot* Noyau(SArbre* n)
{
    return n != nullptr ? n->DonneNoyau() : nullptr;
}

uint16_t CategorieMot(SArbre* n)
{
    const Mot* m = Noyau(n);
    return m != nullptr ? m->DonneCategorie() : 0;
}

// A conjunction whose clause puts its subject right after it.
bool MotOuvreSubordonnee(Mot* m, void*)
{
    return !m->ANiveau1A5() &&
           (m->EstForme("lorsque") || m->EstForme("lorsqu'") || m->EstForme("quand") || m->EstForme("puisque") ||
            m->EstForme("puisqu'") || m->EstForme("si") || m->EstForme("que") || m->EstForme("qu'"));
}

// The node has a determiner, and neither it nor the head word carries a
// detection already (a pair that disagrees, whose corrected number would be
// taken for the group's).
bool DeterminantSansDetection(SArbre* s)
{
    const auto sansDetection = [](Mot* m) {
        return m != nullptr && (m->DonneListe(1) == nullptr || m->DonneListe(1)->Debut == nullptr);
    };
    SArbre* r = s->DonneFilsGaucheDeFonction(fonction::determinant);
    return r != nullptr && sansDetection(Noyau(r)) && sansDetection(Noyau(s));
}

bool EstVirgule(Mot* m, void*)
{
    return m->DonneCategorie() == 184;
}

// A preposition, an adverb or a conjunction that opens the sentence, where
// no determiner, name or personal pronoun may stand.
bool OuvreUnComplement(Mot* m, void*)
{
    const uint16_t c = m->DonneCategorie();
    return m->DonneDebut() == 0 && !m->ANiveau1A5() &&
           (c == 4 || c == 5 || c == 6 || c == 16 || c == 35 || c == 152 || c == 154);
}

bool OuvreUnGroupe(Mot* m, void*)
{
    const uint16_t c = m->DonneCategorie();
    return m->DonneDebut() == 0 && !m->ANiveau1A5() && (MotEstDeterminant(m) || c == 68 || c == 113);
}

// The node starts right after the first comma of a sentence that opens with
// a complement («Sinon, le fichier…», «Pour l’image disque brute, le
// montage…»): the enumeration of a subject («Le noyau, les pilotes, la
// documentation sont…») opens with its first member.
bool SuitUnComplementInitial(SArbre* s)
{
    const Mot* virgule = s->ChercheMotPrecedent(&EstVirgule, nullptr);
    return virgule != nullptr && virgule->ChercheMotAvant(&EstVirgule, nullptr) == nullptr &&
           virgule->CherchePremierMot(&OuvreUnComplement, nullptr) != nullptr &&
           virgule->CherchePremierMot(&OuvreUnGroupe, nullptr) == nullptr;
}

bool EstLectureIgnoree(const Mot* m)
{
    return m != nullptr && m->ANiveau1A5();
}

void Pese(const typCadreNoeud* lien, int pourcentage)
{
    if (lien != nullptr) AppliquePourcentagePoidsDernierNoeud(nullptr, lien, pourcentage);
}

// With the pass flag clear the link is left alone; with it set the doubt
// adds 10 to the penalty.
void IgnoreOuDix(bool passe, bool& ignore, int16_t& penalite)
{
    if (passe)
        AjoutePenalite(penalite, 10);
    else
        ignore = true;
}

bool AutreLectureSansTraitsNiSorte(SArbre* n)
{
    return n != nullptr &&
           n->AAutreLectureMemeEtendue(
               [](Mot* m, void*) { return !MotATrait1223Ou1224Ou1227OuValeur219Basse(m) && !m->ANiveau1A4(); },
               nullptr);
}

// The determiner may be the preposition «de» (another reading of category
// 6), or a noun reading ends where the group begins.
bool EstGroupeComplementDeNom(SArbre* s, SArbre* determinant)
{
    const Mot* d = Noyau(determinant);
    if (d != nullptr && d->ExisteAutreLectureDeCategorie(6)) return true;
    return s->ChercheMotPrecedent([](Mot* m, void*) { return m->DonneCategorie() == 45; }, nullptr) != nullptr;
}

bool EstFormeTout(Mot* m, void*)
{
    return m->EstForme("Tout") || m->EstForme("Toute") || m->EstForme("Tous") || m->EstForme("Toutes") ||
           m->EstForme("tout") || m->EstForme("toute") || m->EstForme("tous") || m->EstForme("toutes");
}

// The group opens the sentence, or only «tout», «toute», «tous» or
// «toutes» comes before it at the start, as the predeterminer of its
// noun group («Tous les fichiers est copiés.»: «les fichiers» is the
// subject that opens the sentence, and no noun before it that it may
// complete).
bool OuvreLaPhrase(SArbre* s)
{
    if (s->EstEnDebutDePhrase()) return true;
    SArbre* premier = s->DonnePremierNoeud();
    const Mot* determinant = premier != nullptr ? premier->DonneNoyau() : nullptr;
    if (determinant == nullptr || !MotEstDeterminant(determinant)) return false;
    const Mot* tout = s->ChercheMotPrecedent(&EstFormeTout, nullptr);
    return tout != nullptr && (tout->DonneDebut() == 0 || MotSuitDebutOuMarque(tout));
}

bool FinitOu(SArbre* a, SArbre* b)
{
    return a != nullptr && b != nullptr && a->DonneFin() == b->DonneDebutNoyau();
}

// The node's last right child that is a coordination, searched down the
// last right children.
SArbre* ChercheCoordinationDroite(SArbre* n)
{
    for (SArbre* f = n != nullptr ? n->DonneDernierFilsDroit(nullptr) : nullptr; f != nullptr;
         f = f->DonneDernierFilsDroit(nullptr))
        if (f->EstCoordination()) return f;
    return nullptr;
}

// The subject of a question that «où» opens, inverted right after its
// verb («Où va les enfants ?», «Où se trouve les fichiers ?»): the place's
// adverb opens the sentence as the verb's complement (function 57), the
// subject is a group whose determiner starts where the verb's head word
// ends and that the question mark closes. Nothing else in such a question can be the
// verb's subject, so its agreement holds even on a partial analysis;
// any other subject after its verb («… , dit le manuel», «Où va-t-il ?»)
// is not this one.
bool EstSujetInverseApresOu(SArbre* v, SArbre* n, SArbre* s)
{
    SArbre* ou = v->DonneFilsDeFonction(57);
    const Mot* mot = Noyau(ou);
    if (mot == nullptr || !ou->EstEnDebutDePhrase() || !mot->EstLexie(lexie::ouRelatif)) return false;
    if (s->EstCoordination()) return false;
    SArbre* determinant = s->DonneFilsGaucheDeFonction(fonction::determinant);
    if (determinant == nullptr || determinant->DonneDebut() != n->DonneFinNoyau()) return false;
    return s->ChercheMotSuivant([](Mot* m, void*) { return m->EstForme("?"); }, nullptr) != nullptr;
}

}  // namespace

void AjoutePenalite(int16_t& penalite, int ajout)
{
    const int somme = static_cast<int>(penalite) + ajout;
    penalite =
        static_cast<int16_t>(somme > std::numeric_limits<int16_t>::max() ? std::numeric_limits<int16_t>::max() : somme);
}

void PondereLienSujet(const typCadreNoeud* lien, SArbre* a, SArbre* v, SArbre* n, bool lienMarque, uint8_t nombreVerbe,
                      bool& rejete, bool& ignore, int16_t& penalite, bool memes, bool passe)
{
    if (lien == nullptr || a == nullptr || v == nullptr || n == nullptr) return;
    SArbre* s = lien->monNoeud;
    if (s == nullptr) return;
    // 1. A verb that may also be one of two other words (one walk of the
    // readings for both).
    if (n->AAutreLectureMemeEtendue([](Mot* m, void*) { return m->EstLexie(555) || m->EstLexie(lexie::entre); },
                                    nullptr)) {
        if (!passe) {
            rejete = true;
            return;
        }
        if (nombreVerbe == 1 && s->DonneNombre() == 2) {
            if (lienMarque) Pese(lien, 0);
            if (v->ChercheMotSuivant([](Mot* m, void*) { return MotEstNumeralOrdinal73Ou75(m); }, nullptr) != nullptr) {
                if (penalite == 0)
                    Pese(lien, 20);
                else
                    AjoutePenalite(penalite, 20);
            }
        }
    }
    // 2.
    const Mot* tete = Noyau(v);
    const bool trait287 = tete != nullptr && tete->ATrait(287) && AutreLectureSansTraitsNiSorte(v) && !memes;
    if (trait287) {
        AjoutePenalite(penalite, 50);
        if (!passe) rejete = true;
    }
    // 3. A relative pronoun whose agreement is not already exact.
    if (!passe && (trait287 || !memes) && CategorieMot(a) == 128) {
        ignore = true;
        return;
    }
    // 4. A second person of the simple past that may be another word.
    if (nombreVerbe == 1 && (v->DonnePersonnes() & 2) != 0 && (v->DonnePersonnes() & 4) == 0 &&
        (v->DonneModes() & 1) != 0 && (v->DonneTemps() & 8) != 0 && tete != nullptr &&
        tete->ExisteAutreLectureDeCategorie(208) && a->DonneNombre() == 2)
        AjoutePenalite(penalite, 50);
    // 5. A relative pronoun without antecedent.
    if (CategorieMot(a) == 128 && v->DonneCategorie() >= 265 && v->DonneCategorie() <= 269) {
        const CheminParcours chemin(lien->monPrecedent);
        if (ChercheAntecedentRelatif(a, chemin.DonneMaillon()) == a) ignore = true;
    }
    // 6. A coordination presenting another conjunct than its first.
    if (v->EstCoordination() && lienMarque && EstLectureIgnoree(tete)) {
        const auto* k = static_cast<const Coordonnant*>(v);
        const bool premier =
            k->DonneCoordonneCourant() == nullptr || k->DonneCoordonneCourant() == k->DonneNiemeCoordonne(1);
        if (!premier && (v->EstCoordinationDeSorte8() || v->EstCoordinationDeSorte4()) &&
            !tete->ExisteAutreLectureDeCategorie(151)) {
            rejete = true;
        }
    }
    // 7. A subject placed after its verb. The exemption of a subject whose
    // word has bit 4 of its second indicator byte waits for the readings to
    // keep that byte: no subject has it here.
    const bool questionEnOu = SArbre::Precede(v, s) && EstSujetInverseApresOu(v, n, s);
    if (SArbre::Precede(v, s) && !questionEnOu) ignore = !passe;
    // 8. The subject's determiner.
    if (SArbre* r = s->DonneFilsGaucheDeFonction(fonction::determinant)) {
        if (EstDeterminantATrait1064EtNombre(r, 2) && !s->EstEnDebutDePhrase() && !questionEnOu) ignore = !passe;
        const uint16_t c = CategorieMot(r);
        if ((c == 55 || c == 57) && Noyau(r)->ExisteAutreLectureDeCategorie(45) &&
            a->ChercheMotPrecedent([](Mot* m, void*) { return MotEstDeterminant(m); }, nullptr) != nullptr)
            ignore = !passe;
        if (r->DonneFilsDroitDeFonction(fonction::elementIncident) != nullptr) {
            rejete = true;
            return;
        }
        // On a partial analysis, a group introduced by «de» or «du» in the
        // middle of the sentence is rather the complement of the noun
        // before it than a subject («le système de fichiers était»).
        if (!passe && !OuvreLaPhrase(s) && EstGroupeComplementDeNom(s, r)) ignore = true;
    }
    // 9. A plural verb of the first or second person after a pronoun of
    // that person.
    const uint16_t pn = n->DonnePersonnes();
    const bool passeTest = memes || (pn & 3) == 0 || nombreVerbe != 2 || (s->DonnePersonnes() & 3) != 0;
    if (!passeTest) {
        Mot* pronom =
            Noyau(n) != nullptr
                ? n->ChercheMotPrecedent([](Mot* m, void*) { return MotEstLexie249_250_882_365_366_1167(m); }, nullptr)
                : nullptr;
        bool admis = pronom == nullptr;
        if (!admis) {
            const bool coordonne = pronom->ChercheMotPrecedent([](Mot* m, void*) { return m->DonneCategorie() == 157; },
                                                               nullptr) != nullptr;
            const bool virgule = pronom->ChercheMotPrecedent([](Mot* m, void*) { return m->DonneCategorie() == 184; },
                                                             nullptr) != nullptr;
            admis = (!coordonne && !virgule) || (pronom->DonnePersonnes() & pn) == 0;
        }
        if (!admis) {
            rejete = true;
            return;
        }
    }
    // 10. A coordinating word right before the source.
    if (CategorieMot(s) != 113 &&
        a->ChercheMotPrecedent([](Mot* m, void*) { return EstMotCoordonnant(m); }, nullptr) != nullptr)
        ignore = !passe;
    // 11.
    if (EstLexie541PasseSimpleApresComplement(n)) {
        if (passe)
            AjoutePenalite(penalite, 50);
        else
            ignore = true;
    }
    // 12. A child of function 258 that already agrees with the verb.
    if (SArbre* r = n->DonneFilsDeFonction(258)) {
        if (r->DonneNombre() == n->DonneNombre() && r->DonnePersonnes() == n->DonnePersonnes()) ignore = !passe;
    }
    // 13. A left child of function 129 that is not acceptable rejects the
    // link: the acceptance test is known only for node category 463 (with
    // an attribute of category 116, 125, 126 or of class 632 or 633), not
    // for the other categories, placed by position; it waits for that test,
    // and every such child is taken as acceptable meanwhile (nothing is
    // rejected).
    // 14. «ai» with another subject than a first person singular.
    if (EstLexie185PremiereSingulier(v) && (a->DonnePersonnes() != 1 || a->DonneNombre() != 1)) {
        rejete = true;
        return;
    }
    // 15.
    if ((a->DonnePersonnes() & 4) != 0)
        PondereLienSujetTroisiemePersonne(a, v, n, lien, penalite, rejete, ignore, (lien->mesDrapeaux & 0x100) != 0,
                                          memes, passe);
}

void PondereLienSujetTroisiemePersonne(SArbre* a, SArbre* v, SArbre* n, const typCadreNoeud* lien, int16_t& penalite,
                                       bool& rejete, bool& ignore, bool lienMarque, bool /*memes*/, bool passe)
{
    if (a == nullptr || v == nullptr || n == nullptr || lien == nullptr || lien->monNoeud == nullptr) return;
    SArbre* s = lien->monNoeud;
    const uint16_t o = a->DonneNombreOctet();
    const uint16_t t = n->DonneNombre();
    const uint16_t u = a->DonnePersonnes();
    const uint16_t vp = n->DonnePersonnes();
    Mot* tete = Noyau(v);
    // 1. Only «il», «elle», «ce», «cela» are trusted before a verb whose
    // tense tells its person.
    const bool distinctif = EstTempsVerbalDistinctif(n);
    if (!distinctif && v->DonneCategorie() == 455 && o != t) IgnoreOuDix(passe, ignore, penalite);
    // A noun phrase with its determiner that opens the sentence, or a clause
    // right after «lorsque», «quand», «puisque», «si» or «que», or the main
    // clause after the first comma of a sentence that opens with a
    // complement, right before the verb is trusted on a partial analysis as
    // well: nothing else there may be the verb's subject («Les chats est
    // partis.», «Lorsque les documents devient plus importants», «Sinon, le
    // fichier pourront être supprimé»). Within the sentence, a pair already
    // reported leaves the group's number in doubt («…, la partitions
    // peuvent»: the pair is corrected, not the verb). The subject of a
    // question that «où» opens, right after its verb, is trusted the same
    // way (EstSujetInverseApresOu).
    const auto groupeEnTete = [&] {
        if (!passe && s == a && SArbre::Precede(v, s) && EstSujetInverseApresOu(v, n, s)) return true;
        if (passe || s != a || s->EstCoordination() || s->DonneFin() != n->DonneDebutNoyau() ||
            s->DonneFilsGaucheDeFonction(fonction::determinant) == nullptr)
            return false;
        if (OuvreLaPhrase(s)) return true;
        return (s->ChercheMotPrecedent(&MotOuvreSubordonnee, nullptr) != nullptr || SuitUnComplementInitial(s)) &&
               DeterminantSansDetection(s);
    };
    if (distinctif && !EstLexie200OuPronomTroisiemeNonMasculin(a) && !NoyauEstLexie252Ou212(a) && !groupeEnTete())
        IgnoreOuDix(passe, ignore, penalite);
    // 2.
    if (v->EstCoordination() && EstCoordinationMarquee(v) && lienMarque) {
        if (!EstLexie200OuPronomTroisiemeNonMasculin(a)) IgnoreOuDix(passe, ignore, penalite);
    } else if (v->DonneCategorie() == 455 && o != t) {
        IgnoreOuDix(passe, ignore, penalite);
    }
    // 3. An adjective of trait 1000 or 1005 right before a verb that may be
    // a noun.
    if (EstAdjectif1000Ou1005AvantVerbe(s, v)) {
        if (!passe) {
            rejete = true;
            return;
        }
        AjoutePenalite(penalite, 10);
    }
    // 4. The verb and its object as two nouns separated by a comma.
    if (EstCoordinationVirguleNoms(v, v->DonneFilsDroitDeFonction(fonction::objetDirect))) {
        if (!passe) {
            rejete = true;
            return;
        }
        Pese(lien, 50);
    }
    // 5. A coordination before its subject that may be a noun with an
    // agreeing pronoun.
    if (v->EstCoordination() && SArbre::Precede(v, s) && s->DonneCategorie() == 511 &&
        EstNomAvecDeterminantDeGenreAccorde(v))
        IgnoreOuDix(passe, ignore, penalite);
    // 6. «un» before a verb that may be a noun of the subject's gender.
    if (EstLectureIgnoree(tete) && NoyauEstLexie1137OuValeurUn(s) && FinitOu(s, v)) {
        const uint16_t g = s->DonneGenre();
        const bool masculin =
            (g & 1) != 0 &&
            v->AAutreLectureMemeEtendue([](Mot* m, void*) { return MotEstNomMasculinSansValeur529(m); }, nullptr);
        const bool feminin =
            (g & 2) != 0 &&
            v->AAutreLectureMemeEtendue([](Mot* m, void*) { return MotEstNomFemininSansValeur529(m); }, nullptr);
        if (masculin || feminin) {
            rejete = true;
            return;
        }
    }
    // 7. A singular verb ending in «s» after a plural determiner (only
    // plural, without trait 1066): the verb is rather a noun of a group the
    // subject does not reach. The determiner's gender is not compared with
    // the subject's: the test of that agreement is not given. The word is
    // the conjugated one (N's head): in a compound form V's head is the
    // participle, whose plural «s» tells nothing of a noun («Tous les
    // fichiers est copiés.»).
    const Mot* conjugue = Noyau(n);
    if (SArbre::Precede(s, v) && !FinitOu(s, v) && s->DonneCategorie() != 113 && conjugue != nullptr && t == 1) {
        const char* forme = conjugue->DonneForme();
        std::size_t longueur = forme != nullptr ? std::char_traits<char>::length(forme) : 0;
        const bool finitParS = longueur > 0 && (forme[longueur - 1] == 's' || forme[longueur - 1] == 'S');
        if (finitParS && v->ChercheMotPrecedent([](Mot* m, void*) { return MotEstDeterminantPlurielSansTrait1066(m); },
                                                nullptr) != nullptr) {
            if (!passe) {
                rejete = true;
                return;
            }
            if (v->DonnePoids() > 64)
                AjoutePenalite(penalite, 10);
            else
                ignore = true;
        }
    }
    // 8. A subject and verb right after each other that read better as an
    // adjective and a noun of the other number. The noun readings' test
    // (MotEstNomPlurielNonMarque, MotEstNomSingulierNonMarque: a written
    // form equal to its built form) waits for the built form's comparison
    // and answers false meanwhile: nothing is rejected here yet.
    if (EstLectureIgnoree(tete) && FinitOu(s, v)) {
        const auto autre = [](SArbre* n, bool (*test)(const Mot*)) {
            return n->AAutreLectureMemeEtendue(
                [](Mot* m, void* t) { return reinterpret_cast<bool (*)(const Mot*)>(t)(m); },
                reinterpret_cast<void*>(test));
        };
        const bool plurielSingulier = s->DonneNombre() == 2 && v->DonneNombre() == 1 &&
                                      autre(s, &MotAdjectivalEtMarquePluriel) && autre(v, &MotEstNomPlurielNonMarque);
        const bool singulierPluriel = s->DonneNombre() == 1 && v->DonneNombre() == 2 &&
                                      autre(s, &MotAdjectivalEtPluriel) && autre(v, &MotEstNomSingulierNonMarque);
        if (plurielSingulier || singulierPluriel) {
            rejete = true;
            return;
        }
    }
    // 9. A plural noun before a singular verb that may be an adjective.
    Mot* sujet = Noyau(s);
    if (FinitOu(s, v) && s->DonneNombre() == 2 && !NoyauATrait1223Ou1224Ou1227(s) && sujet != nullptr &&
        sujet->DonneCategorie() == 45 && !EstLectureIgnoree(sujet) && !EstLectureIgnoree(tete) &&
        v->DonneNombre() == 1 &&
        v->AAutreLectureMemeEtendue([](Mot* m, void*) { return MotEstAdjectifOuMarquePluriel(m); }, nullptr)) {
        if (v->DonnePoids() <= 64 && DonneReglagesPredicats().auteur.habilete != 0)
            rejete = true;
        else
            AjoutePenalite(penalite, 20);
    }
    // 10.
    if (tete != nullptr && tete->EstLexie(lexie::voiler) && EstPasseSimpleSingulier(v) && s->DonneNombre() == 2 &&
        CategorieMot(s) != 113) {
        rejete = true;
        return;
    }
    // 11.1
    if (tete != nullptr && tete->EstLexie(556) && v->DonneNombre() == 2 && (v->DonneModes() & 1) != 0 &&
        (v->DonneTemps() & 1) != 0 && o == 1)
        IgnoreOuDix(passe, ignore, penalite);
    // 11.2 A verb that may be a noun right after its left child.
    if (((o & t) == 0 || (u & vp) == 0) && v->EstVerbe()) {
        SArbre* gauche = v->DonneFilsGaucheSatisfaisant([](SArbre* f) { return CategorieMot(f) == 146; });
        if (gauche != nullptr && FinitOu(gauche, v) &&
            v->AAutreLectureMemeEtendue([](Mot* m, void*) { return MotEstNomATrait218_199_247(m); }, nullptr)) {
            if (!passe) {
                rejete = true;
                return;
            }
            Pese(lien, 0);
        }
    }
    // 11.3 A singular verb of the second person after a plural object
    // pronoun, the verb being also a noun: «les» and a noun rather than a
    // verb, unless a subject pronoun stands right before the object.
    if (vp == 2 && t == 1 && tete != nullptr && tete->EstVerbeLexieA()) {
        SArbre* d = v->DonneFilsGaucheDeFonction(fonction::objetDirect);
        if (d != nullptr && d->DonneNombre() == 2 && CategorieMot(d) == 148 && FinitOu(d, v) &&
            v->AAutreLectureMemeEtendue([](Mot* m, void*) { return MotEstNom45HorsTraits1223a1227EtLexie926(m); },
                                        nullptr)) {
            SArbre* g = v->DonneFilsGaucheDeFonction(fonction::sujet);
            if (g == nullptr || g->DonneFin() != d->DonneDebut() || CategorieMot(g) != 113) {
                Pese(lien, 90);
                ignore = true;
            }
        }
    }
    // 11.4 A verbal subject after an object pronoun, read from a set-aside
    // reading that may be a noun agreeing with that pronoun.
    if (s->EstVerbe() && sujet != nullptr && sujet->ANiveau1A4()) {
        SArbre* c = s->DonneFilsGaucheDeFonction(fonction::objetDirect);
        if (c != nullptr && CategorieMot(c) == 148 &&
            s->AAutreLectureAvecMotMemeEtendue(
                [](Mot* m, Mot* reference, void*) { return MotEstNomAccordeAvec(m, reference); }, c)) {
            rejete = true;
            return;
        }
    }
    // 11.5
    if ((o & t) == 0) {
        if (CategorieMot(s) == 71 &&
            v->AAutreLectureMemeEtendue([](Mot* m, void*) { return MotEstNom45ASens1703(m); }, nullptr)) {
            rejete = true;
            return;
        }
        // A singular subject whose last right child is a coordination
        // before a plural verb: the verb may agree with the coordination.
        if (o == 1 && t == 2 && !s->EstCoordination() && SArbre::Precede(s, v) &&
            ChercheCoordinationDroite(s) != nullptr)
            AjoutePenalite(penalite, 20);
        if (sujet != nullptr && sujet->DonneCategorie() == 113 && s->DonneGenre() == 1 && s->DonneNombre() == 2 &&
            tete != nullptr && tete->ATrait(2082) &&
            v->ChercheMotPrecedent([](Mot* m, void*) { return MotEstCategorie108TroisiemePersonne(m); }, nullptr) !=
                nullptr) {
            rejete = true;
            return;
        }
    }
    // 11.6 A noun after the verb whose determiner disagrees with the verb.
    // EstDeterminantDiscordantApresVerbe waits for the kinds of readings it
    // compares (the verb's, the noun's and the determiner's further kinds)
    // and answers false meanwhile: nothing is rejected here yet.
    if (EstDeterminantDiscordantApresVerbe(n, s)) {
        rejete = true;
        return;
    }
    // 11.7 A plural verb after a coordination of kind 4 whose last conjunct
    // has the subject's determiner.
    if ((o & t) == 0 && (t & 2) != 0) {
        for (int i = 1; SArbre* g = v->DonneFilsGaucheDeRang(i); ++i) {
            if (EstCoordinationSorte4ADeterminantsEquivalents(g, s)) {
                rejete = true;
                break;
            }
        }
    }
    // 11.8 A coordination of kind 1 of verbs of traits 1272-1279 or 2057
    // with an object of class 633 right after the head word.
    if (lienMarque && NoyauATraitParmi1272_1277_1278_1279_2057(v)) {
        SArbre* k = v->DonneFilsDroitDeFonction(fonction::objetDirect);
        if (k != nullptr && EstCategorieDeClasse(k->DonneCategorie(), 633) && k->DonneDebut() == v->DonneFinNoyau() &&
            (v->DonneNombre() & k->DonneNombreOctet()) != 0 && v->EstCoordination() && v->EstCoordinationDeSorte1()) {
            if (NoyauASens1645Ou10191OuTrait1187(k)) {
                Pese(lien, 50);
                ignore = true;
            } else {
                Pese(lien, 60);
            }
        }
    }
}
