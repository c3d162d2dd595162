// The subject and verb agreement rule, run on every link of function 270
// («sujet de …»): the governor is the verb's node V, the dependant the
// subject S. It leaves alone the readings that must not be checked, weighs
// the subject link (PonderationLienSujet.h) so that a better analysis of
// the sentence wins, then, by the kind of subject, puts the verb (or, for a
// few subjects, the subject) in the person and number required
// (AccordVerbeSelonSujet.h, ReglementSujetVerbe.h) and raises the
// disagreement, or the missing verb form.
//
// N is the verbal node of V (SArbre::DonneNoeudVerbal), A the agreement
// source (S, or a relative pronoun's antecedent), p the penalty counter of
// the link's weighing, handed to the routines and into the extra byte of
// the reports (low byte). The tense of a node is SArbre::DonneTemps, its
// agreed number SArbre::DonneNombreOctet; a reading the lexical stage
// corrected already (Mot::EstDejaCorrige) is one whose form it marked
// corrected (Mot::AMarqueForme1).

#include <cctype>
#include <cstdint>
#include <cstring>

#include "engine/diagnostics/ServicesReglesPhrase.h"
#include "engine/parse/CheminParcours.h"
#include "engine/parse/Coordonnant.h"
#include "engine/parse/SArbre.h"
#include "engine/parse/typCadreNoeud.h"
#include "engine/predicates/MembresNoeuds.h"
#include "engine/predicates/NoeudsPremiereSerie.h"
#include "engine/predicates/NoyauxComposes.h"
#include "engine/predicates/OutilsNoeud.h"
#include "engine/predicates/PredicatsPartagesRegles.h"
#include "engine/predicates/TestsReglesGrammaire.h"
#include "engine/predicates/accord/AccordNoeuds.h"
#include "engine/predicates/accord/ControleurAccord.h"
#include "engine/predicates/accord/NomsQuantifies.h"
#include "engine/predicates/mots/MembresMots.h"
#include "engine/rules/AccordVerbeSelonSujet.h"
#include "engine/rules/AccordsEtMessagesPartages.h"
#include "engine/rules/DesaccordSujetVerbe.h"
#include "engine/rules/PonderationLienSujet.h"
#include "engine/rules/ReglementSujetVerbe.h"
#include "engine/rules/SujetEnDeApresRelief.h"
#include "engine/rules/donnees/AccordSujet.h"
#include "engine/rules/predicates/AccordSujetVerbe.h"
#include "engine/rules/predicates/PredicatsCardinaux.h"
#include "engine/rules/regles/ReglesDeFonctions.h"
#include "engine/words/ClassesCategories.h"
#include "engine/words/Mot.h"
#include "engine/words/NomsFonctions.h"
#include "engine/words/NomsLexies.h"
#include "engine/words/contexte/typContexte.h"

namespace {

constexpr uint64_t kMarqueAnalyseEcartee = 0x4000000;
constexpr uint64_t kMarqueIncise = 0x400000;
constexpr uint64_t kAntecedentDiscordant = 0x400000;

Mot* Noyau(SArbre* n)
{
    return n != nullptr ? n->DonneNoyau() : nullptr;
}

uint16_t CategorieMot(SArbre* n)
{
    const Mot* m = Noyau(n);
    return m != nullptr ? m->DonneCategorie() : 0;
}

bool EstLexie(SArbre* n, uint16_t lexie)
{
    const Mot* m = Noyau(n);
    return m != nullptr && m->EstLexie(lexie);
}

// Whether another reading of N's head word over the same span is lexeme
// 833, and whether one is lexeme 555: one walk of the readings.
struct AutresLexies {
    bool lexie833 = false;
    bool lexie555 = false;
};

AutresLexies AutresLecturesLexies833Et555(SArbre* n)
{
    AutresLexies l;
    n->AAutreLectureMemeEtendue(
        [](Mot* m, void* a) {
            auto* trouvees = static_cast<AutresLexies*>(a);
            if (m->EstLexie(833)) trouvees->lexie833 = true;
            if (m->EstLexie(555)) trouvees->lexie555 = true;
            return trouvees->lexie833 && trouvees->lexie555;
        },
        &l);
    return l;
}

void Pese(const typCadreNoeud* lien, int pourcentage)
{
    AppliquePourcentagePoidsDernierNoeud(nullptr, lien, pourcentage);
}

void Signale(SArbre* noeud, const ValeursDetection& d, typContexte& c, uint8_t extra = 0)
{
    noeud->SignaleDetection(d.type, d.gravite, d.numero, &c, d.categorie, d.drapeaux, extra != 0 ? extra : d.extra);
}

// Another reading of the head word like it (same category, number and
// persons) that no trait 1223, 1224 or 1227 marks.
bool EstLectureParalleleNonMarquee(Mot* autre, void* argument)
{
    const auto* mot = static_cast<const Mot*>(argument);
    if (autre == nullptr || mot == nullptr) return false;
    return autre->DonneCategorie() == mot->DonneCategorie() && autre->DonneNombre() == mot->DonneNombre() &&
           autre->DonnePersonnes() == mot->DonnePersonnes() && !MotATrait1223Ou1224Ou1227OuValeur219Basse(autre);
}

bool AAutreLectureParallele(SArbre* v)
{
    Mot* tete = Noyau(v);
    return tete != nullptr && v->AAutreLectureMemeEtendue(&EstLectureParalleleNonMarquee, tete);
}

// Along S's right-hand edge, a descendant of category 176 right before the
// comma that closes S.
bool ACategorie176AvantVirguleFinale(SArbre* s)
{
    bool marque = false;
    for (SArbre* o = s; o != nullptr; o = o->DonneDernierFilsDroit(&marque))
        if (EstCategorie176AvantVirguleFinale(o, s)) return true;
    return false;
}

// A comma or a conjunction (categories 155 to 175) ends where the node
// begins.
bool OuvreUneProposition(SArbre* s)
{
    return s->ChercheMotPrecedent(
               [](Mot* m, void*) {
                   const uint16_t c = m->DonneCategorie();
                   return c == 184 || (c >= 155 && c <= 175);
               },
               nullptr) != nullptr;
}

// «nous» or «vous», subject or object pronouns.
bool EstPronomNousVous(SArbre* s)
{
    return EstLexie(s, lexie::nousClitique) || EstLexie(s, lexie::nousSujet) || EstLexie(s, 365) ||
           EstLexie(s, lexie::vousSujet);
}

// «si», «quand», «lorsque» or «puisque»: a conjunction whose clause's
// subject comes right after it.
bool OuvreSubordonneeSujet(Mot* m, void* /*argument*/)
{
    return m->EstForme("si") || m->EstForme("quand") || m->EstForme("lorsque") || m->EstForme("puisque");
}

// «nous» or «vous» that opens the sentence, or a clause after «si»,
// «quand», «lorsque», «puisque» or a comma, before a verb that neither a
// hyphenated pronoun nor a determiner follows (an inverted subject: «,
// nous dit le manuel»): no other word can be that verb's subject. A word
// read as a determiner right before an infinitive is the infinitive's
// object pronoun («…, vous doit le vérifier», «vous doit vous assurer»), no
// inverted subject. A reading of another level than the word written (the
// homophones the lexical stage lays beside it: «sa» beside «sans») opens
// nothing, and neither does a determiner whose number is that of no verb
// reading of the word: an inverted subject agrees with its verb, so that
// the group opens the verb's object («Si vous rencontre des problèmes», «Nous encourage les
// fabricants»).
bool NousVousSeulSujetPossible(SArbre* s, SArbre* n)
{
    const auto introduit = [](Mot* m, void*) {
        return m->DonneCategorie() == 184 || OuvreSubordonneeSujet(m, nullptr);
    };
    const Mot* verbe = n->DonneNoyau();
    if (verbe == nullptr) return false;
    if (s->DonneDebut() != 0 && s->ChercheMotPrecedent(introduit, nullptr) == nullptr) {
        // After «que» the subject may follow the verb («ce que vous propose
        // le système»): the pronoun is the subject of a verb that ends the
        // clause alone («ce que vous entre.», «que vous administre et…»).
        return SujetApresQueDeVerbeFinissantProposition(s, verbe);
    }
    // The numbers of every verb reading of the word («convient»: «convier»
    // and «convenir»).
    struct Lectures {
        const Mot* verbe;
        uint16_t nombre;
    } lectures{verbe, n->DonneNombre()};
    verbe->ChercheLectureSatisfaisant(
        [](Mot* m, void* argument) {
            auto* l = static_cast<Lectures*>(argument);
            if (m->DonneFin() == l->verbe->DonneFin() && !m->ANiveau1A5() && m->DonneCategorie() == 151)
                l->nombre = static_cast<uint16_t>(l->nombre | m->DonneNombre());
            return false;
        },
        &lectures);
    uint16_t nombre = lectures.nombre;
    const auto inversion = [](Mot* m, void* argument) {
        if (m->ANiveau1A5()) return false;
        const char* f = m->DonneForme();
        if (MotEstDeterminant(m))
            return (m->DonneNombre() & *static_cast<const uint16_t*>(argument)) != 0 &&
                   m->ChercheMotSuivant([](Mot* x, void*) { return MotEstVerbeInfinitif(x); }, nullptr) == nullptr;
        return m->EstForme("t") || (f != nullptr && f[0] == '-');
    };
    return verbe->ChercheMotSuivant(inversion, &nombre) == nullptr;
}

// The subject S of a clause opened by «si», «quand», «lorsque» or
// «puisque», linked across the comma that closes it to a verb N that
// «nous» or «vous», right after the comma and right before N's head word,
// governs as an object («Si votre système est cassé, vous devrait
// faire»): the main clause after the comma has its own subject, the
// pronoun, and nothing else may be its subject (NousVousSeulSujetPossible).
// The pronoun, else null.
SArbre* PronomSujetApresSubordonnee(SArbre* v, SArbre* n, SArbre* s)
{
    const auto virgule = [](Mot* m, void*) { return m->DonneCategorie() == 184; };
    if (s->DonneDebut() == 0) return nullptr;
    // The pronoun's own tests first (they read the node's children): the
    // search of the conjunction walks the words before the subject.
    bool conjonction = false;
    bool cherchee = false;
    for (const int f : {fonction::objetDirect, 77}) {
        SArbre* pronom = v->DonneFilsGaucheDeFonction(static_cast<uint16_t>(f));
        if (pronom == nullptr || Noyau(pronom) == nullptr ||
            !(Noyau(pronom)->EstForme("vous") || Noyau(pronom)->EstForme("nous")) ||
            pronom->DonneFin() != n->DonneDebutNoyau() || s->DonneFin() >= pronom->DonneDebut())
            continue;
        if (!cherchee) {
            conjonction = s->ChercheMotPrecedent(&OuvreSubordonneeSujet, nullptr) != nullptr;
            cherchee = true;
        }
        if (!conjonction) return nullptr;
        if (pronom->ChercheMotPrecedent(virgule, nullptr) == nullptr) continue;
        if (NousVousSeulSujetPossible(pronom, n)) return pronom;
    }
    return nullptr;
}

bool AFilsCardinal(SArbre* s)
{
    return s->UnFilsSatisfait([](SArbre* f) { return f->EstCardinal(); });
}

bool EstSousPropositionOuInfinitif(SArbre* a)
{
    return EstVerbalInfinitifOuCategorieArbre456_464_469_494(a);
}

void SignaleRequeteSujet(SArbre* cible, SArbre* mot, SArbre* s, bool coordonne, uint8_t extra)
{
    typContexte c;
    if (coordonne) {
        ComposeSujetCoordonneAVerifier(c, mot, s);
        Signale(cible, kSujetCoordonneAVerifier, c, extra);
    } else {
        ComposeSujetAVerifier(c, mot, s);
        Signale(cible, kSujetAVerifier, c, extra);
    }
}

// Detection 68 and the weight of the analysis: 60 %, none for a reading
// the lexical stage corrected already.
void SignaleFormeManquante(const typCadreNoeud* lien, SArbre* v, SArbre* n)
{
    const Mot* tete = Noyau(v);
    Pese(lien, tete != nullptr && tete->AMarqueForme1() ? 0 : 60);
    // The canonical form is the verb node's (its head word, or a compound
    // form's auxiliary): quoted from V.
    SignaleFormeVerbaleAbsente(Noyau(v) != nullptr && Noyau(v)->EstVerbe() ? v : n, 0);
}

// A verb after the first conjunct of a list joined by commas alone, the
// subject S inside that first conjunct and of no person of the verb N
// («Le train, je crois, partira à midi.»: «je crois» is an incise, and
// «partira» has its subject before it): the list shares no subject there,
// and the rule says nothing rather than give the verb the incise's person.
bool SujetDUnConjointAnterieurParVirgules(SArbre* v, SArbre* n, SArbre* s)
{
    const Coordonnant* c = outils_noeud::CommeCoordination(v);
    if (c == nullptr || c->DonneIndiceCoordonne() <= 0 || c->DonneSortesCoordonnants() != 1) return false;
    const SArbre* premier = c->DonnePremierCoordonne();
    if (premier == nullptr || s->DonneFin() > premier->DonneFin()) return false;
    return (n->DonnePersonnes() & s->DonnePersonnes()) == 0;
}

// A subject opening with «de», «du» or «des» at the very token where a
// noun group the verb sets out before it ends (GroupeEnReliefColleAuSujetEnDe):
// the parse may have read the noun's complement as a partitive or
// indefinite subject («La gestion de paquets est simple.»: «la gestion»
// set out, «de paquets» the subject; «Le contenu de la liste des fichiers
// est copié.»: «des fichiers» completes «liste»). When the verb agrees in
// number with the noun group set out, the rule says nothing rather than
// ask «sont». When it does not, and the verb's attribute agrees with the
// group set out and not with the subject read («La liste de paquets sont
// longue.»), the group set out is the subject the writer made agree, and
// the verb is checked against it (`relief` receives it). Otherwise the
// subject read is checked («Les fichiers de journaux est conservés.» →
// «sont»; «Chaque jour de nouveaux paquets arrivent.», after a time
// expression, is silent), and with a comma or any word between the two
// («Ce soir, de nombreux amis viendront.») nothing of this applies.
bool SujetEnDeColleAuGroupeEnRelief(SArbre* v, SArbre* n, SArbre* s, SArbre*& relief)
{
    relief = nullptr;
    SArbre* r = GroupeEnReliefColleAuSujetEnDe(v, n, s);
    if (r == nullptr) return false;
    if ((r->DonneNombre() & n->DonneNombre()) != 0) return true;
    if (AttributDesigneLeGroupeEnRelief(v, r, s)) relief = r;
    return false;
}

// A question's interrogative «que» opening the sentence, read as the
// subject of the verb right after it («Que dit tes amis ?»): «que» is the
// verb's object, never its subject, and the subject is the noun group
// inverted after the verb. The group is the verb's object link (the parse
// cannot tell the two apart there): a noun group whose determiner starts
// right where the verb's head word ends (no hyphenated pronoun between:
// «Qu’attend-il des utilisateurs ?») and that the question mark closes.
// The verb is conjugated at the third person, and is not «importer»
// (its question may stay singular). Returns that group, or null
// for any other subject.
SArbre* SujetInverseApresQueInterrogatif(SArbre* v, SArbre* n, SArbre* s)
{
    const Mot* que = Noyau(s);
    if (que == nullptr || CategorieMot(s) != 114 || !s->EstEnDebutDePhrase()) return nullptr;
    // «que», or «qu» and its apostrophe (the form's own bytes).
    const char* f = que->DonneForme();
    if (f == nullptr || (f[0] != 'Q' && f[0] != 'q') || f[1] != 'u') return nullptr;
    if (!(f[2] == 'e' ? f[3] == '\0' : f[2] != '\0' && !std::isalpha(static_cast<unsigned char>(f[2])))) return nullptr;
    if (s->DonneFin() != n->DonneDebutNoyau() || (n->DonnePersonnes() & 4) == 0) return nullptr;
    // «Qu’importe les détails ?»: «importer» there may stay singular.
    char tampon[Mot::kTailleTamponTexte];
    const char* infinitif = Noyau(n)->DonneInfinitif(tampon);
    if (infinitif != nullptr && std::strcmp(infinitif, "importer") == 0) return nullptr;
    SArbre* groupe = v->DonneFilsDeFonction(fonction::objetDirect);
    if (groupe == nullptr || (groupe->DonneCategorie() != 511 && groupe->DonneCategorie() != 45) ||
        groupe->EstCoordination())
        return nullptr;
    SArbre* determinant = groupe->DonneFilsGaucheDeFonction(fonction::determinant);
    if (determinant == nullptr || determinant->DonneDebut() != n->DonneFinNoyau()) return nullptr;
    if (groupe->ChercheMotSuivant([](Mot* m, void*) { return m->EstForme("?"); }, nullptr) == nullptr) return nullptr;
    return groupe;
}

}  // namespace

void VerifieAccordSujet(const typCadreNoeud* lien, SArbre* v, SArbre* s, uint8_t passe)
{
    if (lien == nullptr || v == nullptr || s == nullptr) return;
    Mot* tete = Noyau(v);
    if (tete == nullptr || Noyau(s) == nullptr) return;
    // 1.
    if (tete->ATrait(1280)) return;
    SArbre* n = v->DonneNoeudVerbal();
    if (n == nullptr || Noyau(n) == nullptr) return;
    SArbre* relief = nullptr;
    if (SujetDUnConjointAnterieurParVirgules(v, n, s) || SujetEnDeColleAuGroupeEnRelief(v, n, s, relief) ||
        SujetApresToutDetache(s))
        return;
    const bool f = passe != 0;
    int16_t p = 0;
    // 2, 3. A verb that may be another word after a number.
    const AutresLexies autres = AutresLecturesLexies833Et555(n);
    if (autres.lexie833) {
        // A cardinal other than lexeme 1137, and neither a number of word
        // category 70 nor one of category 71 without a value.
        const uint16_t categorie = s->DonneNoyau() != nullptr ? s->DonneNoyau()->DonneCategorie() : 0;
        if (EstCardinalHorsLexie1137(s) && categorie != 70 &&
            (categorie != 71 || s->DonneValeurNombre() != SArbre::kSansValeur))
            return;
        SArbre* droit = s->DonneFilsDroitDeFonction(41);
        if (droit != nullptr && droit->EstImmediatementAvant(n)) return;
    }
    if (autres.lexie555) {
        if (s->EstCardinal() || AFilsCardinal(s) || s->DonneCategorie() == 89) return;
    }
    // 4.
    if (tete->EstLexie(324) && (v->DonneModes() & 1) != 0 && (v->DonneTemps() & 1) != 0 && v->DonneNombre() == 1 &&
        (v->DonnePersonnes() & 1) != 0 && CategorieMot(s) != 113 &&
        tete->ChercheMotPrecedent([](Mot* m, void*) { return MotEstDeterminant(m); }, nullptr) != nullptr)
        p = f ? 10 : 20;
    // 5.
    if (s->DonneCategorie() == 511 && s->AMarque(kMarqueAnalyseEcartee)) {
        Pese(lien, 0);
        return;
    }
    // 6. A subject closed by a comma after a descendant of category 176.
    if (s->AMarque(kMarqueIncise) && CategorieMot(s->DonnePremierNoeud()) == 176 &&
        ACategorie176AvantVirguleFinale(s)) {
        const bool accord = (s->DonneGenre() & n->DonneGenre()) != 0 && (s->DonneNombre() & n->DonneNombre()) != 0;
        Pese(lien, accord ? 50 : 0);
        return;
    }
    // 7.
    if (EstFuturAConditionnel(n->DonnePersonnes(), s->DonnePersonnes(), n->DonneNombre(), s->DonneNombre(),
                              n->DonneTemps(), n->DonneModes()))
        DonneServicesReglesPhrase().VerifieVerbeAuConditionnel(n, true);
    // 8. The singular of a fixed expression.
    if (v->DonneCategorie() == 297) {
        const uint16_t o = n->DonneNombre();
        SArbre* i = v->DonneFilsDeFonction(fonction::sujet);
        if (i == nullptr) i = v->DonneFilsDeFonction(55);
        if (i == nullptr || i->DonneNombreOctet() != 1) return;
        AccordeEnNombre(i, 1, true);
        AccordeEnNombre(n, 1, true);
        typContexte c;
        ComposeVerbeSingulierDansExpression(c);
        Signale(n, kVerbeSingulierDansExpression, c);
        AccordeEnNombre(i, o == 2 ? 2 : 1, true);
        return;
    }
    // 9. A negative word as the subject of «être».
    if (tete->EstLexie(lexie::etre) && EstLexie(s, 964) && s->SansFilsSignificatif(false)) {
        if (s->DonneNombre() != 1) {
            AccordeEnNombre(s, 1, true);
            typContexte c;
            ComposeMotNegatifInvariable(c);
            Signale(s, kMotNegatifInvariable, c);
        }
        if (n->DonneNombre() == 1 && n->DonnePersonnes() == 4) return;
        AccordeEnNombre(n, 1, true);
        n->ImposePersonne(4);
        typContexte c;
        ComposeVerbeExpressionImpersonnelle(c);
        Signale(n, kVerbeExpressionImpersonnelle, c);
        return;
    }
    // The subject of a subordinate clause before the comma is not that of
    // the main clause's verb: «nous» or «vous» before it is.
    if (SArbre* pronom = PronomSujetApresSubordonnee(v, n, s)) {
        if (n->DonneNombre() == 2 && n->DonnePersonnes() == pronom->DonnePersonnes()) return;
        bool manque = false;
        if ((pronom->DonnePersonnes() & 1) != 0)
            AccordeVerbeSujetPremierePersonne(pronom, lien, pronom, n, manque);
        else
            AccordeVerbeSujetDeuxiemePersonne(pronom, lien, pronom, n, manque);
        if (manque) SignaleFormeManquante(lien, v, n);
        return;
    }
    // 10. The agreement source.
    SArbre* a = relief != nullptr ? relief : s;
    if (SArbre* inverse = SujetInverseApresQueInterrogatif(v, n, s)) a = inverse;
    if (s->DonneCategorie() == 128 || (f && CategorieMot(s) == 142)) {
        const CheminParcours chemin(lien);
        SArbre* antecedent = DonneAntecedentPronomRelatif(chemin.DonneMaillon());
        if (antecedent != nullptr && antecedent != s && Noyau(antecedent) != nullptr &&
            !Noyau(antecedent)->AIndicateurs(kAntecedentDiscordant))
            a = antecedent;
    }
    // 11.
    const uint16_t vn = n->DonneNombre();
    bool alt = false;
    if (!f) {
        if (s->EstCoordination() && !v->EstEnDebutDePhrase() && s->DonneDebut() == v->DonneDebut() &&
            s->DonneNombreOctet() == 2 && v->DonneNombre() == 1) {
            // On a partial analysis the query is raised only on a
            // coordination that opens a clause (after a comma or a
            // conjunction): elsewhere it is mostly a complement of the
            // words before it.
            if (!OuvreUneProposition(s)) return;
            SignaleRequeteSujet(v, v, s, true, 0);
            return;
        }
        alt = AAutreLectureParallele(v);
    }
    // On a partial analysis «nous» or «vous» right before a verb of the
    // third person is its object, not its subject («… nous guideront»),
    // unless nothing else may be the subject («Vous peut partir.»).
    if (!f && EstPronomNousVous(s) && (n->DonnePersonnes() & 4) != 0 && s->DonneFin() == n->DonneDebutNoyau() &&
        !NousVousSeulSujetPossible(s, n))
        return;
    // 12. The subject's number and persons.
    uint16_t nombre = 0;
    uint16_t ps = 0;
    const bool proposition = EstSousPropositionOuInfinitif(a);
    SArbre* lexical = s->DonneCategorie() == 128 ? a : s;
    if (proposition) {
        nombre = EstCoordinationInfinitifs(a, 2) ? a->DonneNombreOctet() : 1;
        ps = 4;
        if (s->DonneCategorie() == 465) {
            typContexte c;
            ComposeVirguleApresSujetProposition(c);
            const ValeursDetection& d = kVirguleApresSujetProposition;
            DonneServicesReglesPhrase().SignaleSurVirgulesExtremes(s, false, true, d.type, d.gravite, d.numero, &c,
                                                                   d.categorie, d.extra);
        }
    } else if (!s->EstCoordination() &&
               (NoyauEstLexie365_366_1167_1168(lexical) || EstLexie(lexical, lexie::nousClitique) ||
                EstLexie(lexical, lexie::nousSujet) || EstLexie(lexical, lexie::nousTonique) ||
                EstLexie(lexical, lexie::nousMeme))) {
        nombre = 2;
        ps = a->DonnePersonnes();
    } else {
        nombre = a->DonneNombreOctet();
        if (nombre == 1 && a->DonneNombre() == 2 && n->DonneNombre() == 2)
            nombre = 2;
        else if (nombre == 2 && a->DonneNombre() == 1 && n->DonneNombre() == 1)
            nombre = 1;
        ps = a->DonnePersonnes();
    }
    // 13.
    if (EstFuturAConditionnel(n->DonnePersonnes(), ps, vn, nombre, n->DonneTemps(), n->DonneModes())) {
        n->ImposeMode(4);
        n->ImposeTemps(1);
    }
    // 14. A presentative stays singular.
    // (The element a presentative presents follows it: a subject before the
    // verb is not one, whatever the left children's entries say.)
    if (EstVerbePresentatif(v, s, true, false) && s->DonneDebut() >= v->DonneFinNoyau()) {
        n->ImposePersonne(4);
        n->ImposeMode(2);
        if (n->DonneNombre() == 1) return;
        AccordeEnNombre(n, 1, false);
        typContexte c;
        ComposeVerbePresentatif(c, n);
        Signale(n, kVerbePresentatif, c);
        return;
    }
    // 15. An impersonal construction.
    if (EstConstructionImpersonnelle(v, s)) {
        if (!tete->ATrait(2670) && !f && s->DonneNombre() == 2 && v->DonneNombre() == 2) {
            Pese(lien, 0);
            return;
        }
        VerifieAccordSujetImpersonnel(s, n);
        return;
    }
    // 16.
    bool manque = false;
    bool memes = nombre == vn && n->DonnePersonnes() == ps;
    if ((a->DonneFilsDeFonction(fonction::montant) != nullptr || EstNom45ASemantique1703AvecFils110_197_264(a)) &&
        nombre == 3 && !a->EstCoordination()) {
        VerifiePersonneSujetVerbe(s, a, n, manque);
        memes = false;
    }
    bool rejete = false;
    bool ignore = false;
    const bool marque = (lien->mesDrapeaux & 0x100) != 0;
    PondereLienSujet(lien, a, v, n, marque, static_cast<uint8_t>(vn), rejete, ignore, p, memes, f);
    if (rejete) {
        Pese(lien, 0);
        return;
    }
    if (ignore || memes) return;
    const auto extra = static_cast<uint8_t>(static_cast<uint16_t>(p) & 0xFF);
    if (NoyauEstLexie252Ou212(s)) {
        AccordeVerbeTroisiemeSingulier(s, n, manque);
    } else if (proposition) {
        if (alt) return;
        AccordeVerbeAvecSujetProposition(a, s, n, nombre, extra);
    } else if (EstLexie200OuPronomTroisiemeNonMasculin(s) && !s->EstCoordination()) {
        AccordeSujetEtVerbe(s, lien, v, n, f, manque, true, nullptr);
    } else if (CategorieMot(s) == 127 || s->DonneCategorie() == 461) {
        const uint16_t nv = n->DonneNombre();
        const uint16_t pv = n->DonnePersonnes();
        const uint16_t temps = n->DonneTemps();
        const bool interrogatif = CategorieMot(s) == 127;
        if (interrogatif && ((nv == 2 && pv == 4) || (temps == 4 && nv == 2 && pv == 1))) {
            if (temps == 4 && nv == 2 && pv == 1 && n->PeutSeConjuguer(4, 2)) {
                n->ImposePersonne(4);
                SignaleDesaccordSujetVerbe(n, s, 42, 0);
            }
            SArbre* attribut = n->DonneFilsDeFonction(fonction::attributDuSujet);
            if (attribut != nullptr && (attribut->DonneNombre() & 2) != 0 &&
                EstCategorieDeClasse(attribut->DonneCategorie(), 633))
                Pese(lien, 85);
            AccordeEnNombre(s, 2, true);
            typContexte c;
            ComposeInterrogatifAuPluriel(c);
            Signale(n, kInterrogatifAuPluriel, c);
            return;
        }
        if (!n->PeutSeConjuguer(4, 1)) {
            manque = true;
        } else {
            const uint8_t t = DonneTypeDesaccordPersonneNombre(n, 4, 1);
            if (interrogatif) {
                AccordeEnNombre(s, 1, true);
                AccordeEnNombre(n, 1, false);
                n->ImposePersonne(4);
            } else {
                AccordeEnNombre(n, 1, false);
                n->ImposePersonne(4);
                AccordeEnNombre(s, 1, false);
            }
            SignaleDesaccordSujetVerbe(n, s, t, 0);
        }
    } else {
        if (CategorieMot(s) == 128 && DonneAntecedentPronomRelatif(CheminParcours(lien).DonneMaillon()) == nullptr)
            return;
        if (CategorieMot(s) == 122 && vn == 2) {
            SArbre* attribut = v->DonneFilsDeFonction(fonction::attributDuSujet);
            bool singulier = v->AMarque(2);
            if (!singulier && attribut != nullptr) {
                const uint16_t c = attribut->DonneCategorie();
                if (EstNoeudNominal(attribut))
                    singulier = c != 286 || attribut->DonneNombreOctet() == 1;
                else
                    singulier = c == 60 || c == 65 || c == 66;
            }
            if (singulier) {
                AccordeVerbeTroisiemeSingulier(s, n, manque);
                if (manque) SignaleFormeManquante(lien, v, n);
                return;
            }
        }
        if (alt && a->DonneCategorie() != 113 && a->DonneCategorie() != 122 && v->DonneFilsDeFonction(24) == nullptr) {
            if (NoyauATrait1223Ou1224Ou1227(v)) return;
            if ((nombre & vn) != 0 && (n->DonnePersonnes() & ps) != 0) return;
            SignaleRequeteSujet(n, n, s, false, extra);
            return;
        }
        if (ps == 1) {
            AccordeVerbeSujetPremierePersonne(s, lien, a, n, manque);
        } else if (ps == 2) {
            AccordeVerbeSujetDeuxiemePersonne(s, lien, a, n, manque);
        } else if (ps == 4) {
            SArbre* complement = nullptr;
            if (ChercheComplementIntroduitParLexie642(s, &complement))
                AccordeVerbeSujetAvecComplement(s, a, complement, v, n, manque, lien, p, marque, f);
            else
                AccordeVerbeSujetTroisiemePersonne(a, v, n, manque, lien, p, marque);
        }
    }
    // 17.
    if (manque) SignaleFormeManquante(lien, v, n);
}
