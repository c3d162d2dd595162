#include "engine/predicates/FormesGouvernees.h"

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "base/containers/Liste.h"
#include "engine/lexicon/FormesVerbales.h"
#include "engine/predicates/LecturesEcrites.h"
#include "engine/words/Analex.h"
#include "engine/words/Mot.h"
#include "engine/words/NomsLexies.h"
#include "engine/words/contexte/CodesMessage.h"
#include "engine/words/contexte/typContexte.h"
#include "engine/words/donnees/MessagesFormesVerbalesConfondues.h"

using namespace lectures_ecrites;

namespace {

// The form required, and by what: «avoir», a preposition, a verb.
enum class Requise { kAucune, kParticipe, kInfinitifApresPreposition, kInfinitifApresVerbe };

bool EstEntreDeux(const Mot* m)
{
    const uint16_t c = m->DonneCategorie();
    // The negative adverbs (20, 21: «pas», «jamais»); the others («bien
    // entendu», «déjà»), which also start locutions and incises, end the
    // walk.
    const bool negation = c == 20 || c == 21;
    return c == kPronomClitique || (c >= kPronomEn && c <= kPronomY) || negation || EstNe(m);
}

// A finite form of «avoir» (its auxiliary copy too); «a», which «à»
// written without its accent often is, only after a subject pronoun or a
// noun («il a», «le script a»).
bool EstAvoirFini(Analex& analex, const Mot* m)
{
    const uint16_t c = m->DonneCategorie();
    if ((c != kVerbe && c != kAuxiliaireAvoir && c != kAuxiliaire206) || !m->EstLexie(lexie::avoir) ||
        (m->DonneModes() & kModesFinis) == 0)
        return false;
    const char* f = m->DonneForme();
    if (f == nullptr || !(f[0] == 'a' && f[1] == 0)) return true;
    return ExisteDans(analex.DonneMotsParFin(m->DonneDebut()), [](Mot* x) {
        const uint16_t k = x->DonneCategorie();
        return k == kPronomSujet || k == kNom || k == kNomPropre;
    });
}

// A preposition or a modal or motion verb that takes a bare infinitive.
bool EstGouverneurDInfinitif(const Mot* m)
{
    const uint16_t c = m->DonneCategorie();
    if (c == kVerbe)
        return (m->DonneModes() & (kModesFinis | kModeInfinitif)) != 0 &&
               (m->EstLexie(lexie::pouvoir) || m->EstLexie(lexie::devoir) || m->EstLexie(lexie::vouloir) ||
                m->EstLexie(lexie::savoir) || m->EstLexie(lexie::falloir) || m->EstLexie(lexie::aller));
    return ((c >= 4 && c <= 9) || c == 43) &&
           (m->EstLexie(lexie::aPreposition) || m->EstLexie(lexie::de) || m->EstLexie(lexie::pour) ||
            m->EstLexie(lexie::sans) || m->EstLexie(lexie::par));
}

template <class F>
int32_t DebutDe(Liste* liste, F&& f)
{
    int32_t debut = -1;
    ExisteDans(liste, [&](Mot* m) {
        if (!f(m)) return false;
        debut = m->DonneDebut();
        return true;
    });
    return debut;
}

// «le», «la», «les», «l’»: the article, or the direct object pronoun.
bool EstLeLaLes(const Mot* m)
{
    const char* f = m->DonneFormeTexte(nullptr, 0);
    if (f == nullptr || f[0] != 'l') return false;
    return (f[1] == 'e' && (f[2] == 0 || (f[2] == 's' && f[3] == 0))) || (f[1] == 'a' && f[2] == 0) ||
           ((f[1] == '\'' || f[1] == '\xD5') && f[2] == 0);
}

// A direct object pronoun, «le», «la», «les», «l’», as the text writes it.
bool EstPronomObjetDirect(const Mot* m)
{
    const uint16_t k = m->DonneCategorie();
    return EstEcrite(m) && (k == kPronomClitique || (k >= kPronomEn && k <= kPronomY)) && EstLeLaLes(m);
}

// The form the word before the token requires: the readings ending at the
// token, then, past the words that may stand between, at most three steps
// back.
// Whether a determiner follows: the object that only a verb would take.
bool SuiviDUnDeterminant(Analex& analex, int32_t fin)
{
    return ExisteDans(analex.DonneMotsParDebut(fin),
                      [](Mot* m) { return EstEcrite(m) && m->DonneCategorie() == kDeterminant; });
}

// Whether a form in «-é» that also reads as a noun, right after «pour»,
// «sans», or «de» that follows no noun, is followed by the object that
// only a verb takes: a determiner, not that of a superlative («pour envoyé
// des messages», «il est plus sûr de protégé les clés»). After a noun,
// «de» and a noun may stand before an adverbial group or a superlative
// («une tasse de café le matin», «l’étude de marché la plus récente»).
bool NomAvantObjet(Analex& analex, int32_t jeton, int32_t fin)
{
    int32_t apres = -1;
    ExisteDans(analex.DonneMotsParDebut(fin), [&](Mot* m) {
        if (!EstEcrite(m) || m->DonneCategorie() != kDeterminant) return false;
        apres = m->DonneFin();
        return true;
    });
    if (apres < 0 || ExisteDans(analex.DonneMotsParDebut(apres), [](Mot* m) {
            return EstEcrite(m) && (m->EstLexie(lexie::plus) || m->EstLexie(lexie::moins));
        }))
        return false;
    Liste* avant = analex.DonneMotsParFin(jeton);
    if (ExisteDans(avant,
                   [](Mot* m) { return EstEcrite(m) && (m->EstLexie(lexie::pour) || m->EstLexie(lexie::sans)); }))
        return true;
    const int32_t debutDe = DebutDe(avant, [](Mot* m) { return EstEcrite(m) && m->EstLexie(lexie::de); });
    return debutDe >= 0 && !ExisteDans(analex.DonneMotsParFin(debutDe), [](Mot* m) {
               const uint16_t k = m->DonneCategorie();
               return EstEcrite(m) && (k == kNom || k == kNomPropre);
           });
}

Requise FormeRequiseAvant(Analex& analex, int32_t jeton, int32_t fin)
{
    // Whether an adverb other than a negative one stands between: only
    // «avoir» is then the governor («j’ai bien terminer»); «avoir beau»
    // takes the infinitive.
    bool adverbe = false;
    for (int pas = 0; pas < 4 && jeton > 0; ++pas) {
        Liste* avant = analex.DonneMotsParFin(jeton);
        if (ExisteDans(avant, [&](Mot* m) { return EstEcrite(m) && EstAvoirFini(analex, m); }))
            return Requise::kParticipe;
        if (adverbe) return Requise::kAucune;
        if (ExisteDans(avant, [](Mot* m) { return EstEcrite(m) && EstGouverneurDInfinitif(m); })) {
            if (!ExisteDans(avant, [](Mot* m) { return EstEcrite(m) && m->DonneCategorie() == kVerbe; })) {
                // «de» after a pronoun or a numeral introduces an adjective
                // or a participle («rien de modifié», «deux de cassés»), and
                // after a noun often one too («l’état de modifié»): only
                // after a verb («permet de», «essayez de») does it ask for
                // an infinitive.
                int32_t debutDe = -1;
                ExisteDans(avant, [&](Mot* m) {
                    if (!EstEcrite(m) || !m->EstLexie(lexie::de)) return false;
                    debutDe = m->DonneDebut();
                    return true;
                });
                // «à» right after a subject pronoun or a noun may be «a»
                // written with the accent («il à mangé»): no requirement.
                int32_t debutA = -1;
                ExisteDans(avant, [&](Mot* m) {
                    if (!EstEcrite(m) || !m->EstLexie(lexie::aPreposition)) return false;
                    debutA = m->DonneDebut();
                    return true;
                });
                if (debutA >= 0 && ExisteDans(analex.DonneMotsParFin(debutA), [](Mot* m) {
                        const uint16_t k = m->DonneCategorie();
                        return EstEcrite(m) && (k == kPronomSujet || k == kNom || k == kNomPropre);
                    }))
                    return Requise::kAucune;
                if (debutDe >= 0) {
                    Liste* avantDe = analex.DonneMotsParFin(debutDe);
                    const bool pronom = ExisteDans(avantDe, [](Mot* m) {
                        const uint16_t k = m->DonneCategorie();
                        return EstEcrite(m) &&
                               ((k >= kPronomClitique && k <= kPronomY) || (k >= kNumeralMin && k <= kNumeralMax));
                    });
                    const bool verbe = ExisteDans(avantDe, [](Mot* m) {
                        return EstEcrite(m) && (m->EstFormeVerbale() || m->DonneCategorie() == kAuxiliaireAvoir);
                    });
                    // A word the text also reads as a noun or an adjective
                    // takes a noun's complement («le style de souligné»:
                    // «styler»), and a word that is no verb («afin»,
                    // «possible») an adjective, unless a determiner follows
                    // the form, the object that only an infinitive takes
                    // («la manière de compilé le noyau», «afin de créé un
                    // système», «il est possible de changé la manière»).
                    const bool nom = ExisteDans(avantDe, [](Mot* m) {
                        const uint16_t k = m->DonneCategorie();
                        return EstEcrite(m) && (k == kNom || k == kNomPropre || k == kAdjectif);
                    });
                    if (pronom || ((!verbe || nom) && !SuiviDUnDeterminant(analex, fin))) return Requise::kAucune;
                }
                return Requise::kInfinitifApresPreposition;
            }
            // A verb that the text may also read as a word of another kind
            // («puis», the adverb, and the verb «pouvoir»: «puis cliquez»)
            // is no governor.
            if (ExisteDans(avant, [](Mot* m) { return EstEcrite(m) && !m->EstFormeVerbale(); }))
                return Requise::kAucune;
            // An object pronoun before the verb makes the form after it that
            // object's attribute («si vous le voulez activé», «je le savais
            // occupé»), not an infinitive.
            const int32_t debutVerbe =
                DebutDe(avant, [](Mot* m) { return EstEcrite(m) && EstGouverneurDInfinitif(m); });
            if (debutVerbe >= 0 && ExisteDans(analex.DonneMotsParFin(debutVerbe), EstPronomObjetDirect))
                return Requise::kAucune;
            return Requise::kInfinitifApresVerbe;
        }
        int32_t debut = -1;
        ExisteDans(avant, [&](Mot* m) {
            if (!EstEcrite(m) || !EstEntreDeux(m) || m->DonneDebut() >= jeton) return false;
            debut = m->DonneDebut();
            return true;
        });
        if (debut < 0) {
            // One word read as an adverb, not the end of a locution.
            bool autre = false;
            ExisteDans(avant, [&](Mot* m) {
                if (!EstEcrite(m)) return false;
                const char* f = m->DonneFormeTexte(nullptr, 0);
                if (m->DonneDebut() != jeton - 1 || (f != nullptr && std::strcmp(f, "beau") == 0))
                    autre = true;
                else if (m->DonneCategorie() == kAdverbe)
                    debut = m->DonneDebut();
                return false;
            });
            if (debut < 0 || autre) return Requise::kAucune;
            adverbe = true;
            jeton = debut;
            continue;
        }
        // «plus» right after «de» or «en» is the degree adverb of «de plus
        // en plus», «ce qu’il y a de plus simple», not the negation: it
        // qualifies an adjective or a participle.
        if (ExisteDans(analex.DonneMotsParFin(jeton),
                       [&](Mot* m) { return EstEcrite(m) && m->DonneDebut() == debut && m->EstLexie(lexie::plus); }) &&
            ExisteDans(analex.DonneMotsParFin(debut), [](Mot* m) {
                return EstEcrite(m) && (m->EstLexie(lexie::de) || m->EstLexie(lexie::enPreposition));
            }))
            return Requise::kAucune;
        jeton = debut;
    }
    return Requise::kAucune;
}

bool EstDeLaForme(const Mot* m, Requise r)
{
    if (r == Requise::kParticipe) return EstParticipe(m);
    return r != Requise::kAucune && m->DonneCategorie() == kVerbe && (m->DonneModes() & kModeInfinitif) != 0;
}

// Whether the variant carries its detection (list 0).
bool ADetection(Mot* m)
{
    const Liste* l = m->DonneListe(0);
    return l != nullptr && l->Debut != nullptr;
}

// The infinitive that a written form sounds like: the form in «-ez» of a
// verb in «-er» («envoyez», «envoyer»), the form in «-it» or «-is» of a
// verb in «-ir» («partit», «partir»); the form with its last letter made
// «r», when it is the verb's infinitive; empty otherwise.
std::string InfinitifQuiSonneDeMeme(const Mot* m, const std::string& verbe)
{
    const char* f = m->DonneFormeTexte(nullptr, 0);
    const std::size_t n = f != nullptr ? std::strlen(f) : 0;
    if (n < 3) return std::string();
    const bool ez = f[n - 2] == 'e' && f[n - 1] == 'z';
    const bool it = f[n - 2] == 'i' && (f[n - 1] == 't' || f[n - 1] == 's');
    if (!ez && !it) return std::string();
    std::string infinitif(f, n);
    infinitif[n - 1] = 'r';
    return infinitif == verbe ? infinitif : std::string();
}

// Whether a written form is in «-é», as the past participle of a verb in
// «-er» («mangé», «manger»), which sounds like its infinitive.
bool EstEnEDeVerbeEnEr(const Mot* m, const std::string& verbe)
{
    const char* f = m->DonneFormeTexte(nullptr, 0);
    const std::size_t n = f != nullptr ? std::strlen(f) : 0;
    if (n < 3 || f[n - 1] != '\x8E') return false;
    return verbe.size() == n + 1 && verbe.compare(0, n - 1, f, n - 1) == 0 && verbe.compare(n - 1, 2, "er") == 0;
}

bool SonneCommeInfinitif(const std::vector<Mot*>& ecrites, const std::string& verbe)
{
    for (const Mot* m : ecrites)
        if (InfinitifQuiSonneDeMeme(m, verbe).empty() && !EstEnEDeVerbeEnEr(m, verbe)) return false;
    return !ecrites.empty();
}

bool FinitEnE(const Mot* m)
{
    const char* f = m->DonneFormeTexte(nullptr, 0);
    const std::size_t n = f != nullptr ? std::strlen(f) : 0;
    return n >= 2 && f[n - 1] == '\x8E';
}

// A form in «-é», as the text writes it: a participle or an adjective.
bool EstEcriteEnE(const Mot* m)
{
    return EstEcrite(m) && (EstDeLaForme(m, Requise::kParticipe) || m->DonneCategorie() == kAdjectif) && FinitEnE(m);
}

// Whether a form in «-é» that «à» or «de» governs names a state rather
// than the writer's infinitive: a bound of a range of states, «de A à B»,
// where each bound is a form like the other («passe de masqué à
// affiché»); or the value a setting is put at, «à» right after a
// participle («réglé à activé»), unless a determiner follows, which only
// the object of a verb would bring («autorisé à effectué les tâches»
// keeps its requirement).
bool NommeUnEtat(Analex& analex, int32_t jeton, int32_t fin)
{
    const auto estDe = [](Mot* m) { return EstEcrite(m) && m->EstLexie(lexie::de); };
    const auto estA = [](Mot* m) { return EstEcrite(m) && m->EstLexie(lexie::aPreposition); };
    Liste* avant = analex.DonneMotsParFin(jeton);
    const int32_t debutA = DebutDe(avant, estA);
    if (debutA >= 0) {
        Liste* avantA = analex.DonneMotsParFin(debutA);
        const int32_t borne = DebutDe(avantA, EstEcriteEnE);
        if (borne >= 0 && ExisteDans(analex.DonneMotsParFin(borne), estDe)) return true;
        const bool participe =
            ExisteDans(avantA, [](Mot* m) { return EstEcrite(m) && EstDeLaForme(m, Requise::kParticipe); });
        // (A form in «-é» also reads as the present of the inverted first
        // person, «réglé-je», which only stands before «-je».)
        const bool fini = ExisteDans(avantA, [](Mot* m) {
            return EstEcrite(m) && m->EstFormeVerbale() && (m->DonneModes() & kModesFinis) != 0 && !FinitEnE(m);
        });
        if (participe && !fini) return !SuiviDUnDeterminant(analex, fin);
    }
    if (ExisteDans(avant, estDe)) {
        int32_t apresA = -1;
        ExisteDans(analex.DonneMotsParDebut(fin), [&](Mot* m) {
            if (!estA(m)) return false;
            apresA = m->DonneFin();
            return true;
        });
        if (apresA >= 0 && ExisteDans(analex.DonneMotsParDebut(apresA), EstEcriteEnE)) return true;
    }
    return false;
}

// Whether «avoir» right before the token follows its subject pronoun at a
// clause's start (the sentence's start, a punctuation sign or a
// coordinating conjunction before it): the imperfect after it then
// stands for the participle («il a mangeait»). After «que» or any other
// word, «avoir» may end a relative clause before its main verb («ce
// qu’il a valait cher»).
bool AvoirApresSonSujet(Analex& analex, int32_t jeton)
{
    const int32_t avoir =
        DebutDe(analex.DonneMotsParFin(jeton), [&](Mot* m) { return EstEcrite(m) && EstAvoirFini(analex, m); });
    if (avoir < 0) return false;
    const int32_t sujet = DebutDe(analex.DonneMotsParFin(avoir),
                                  [](Mot* m) { return EstEcrite(m) && m->DonneCategorie() == kPronomSujet; });
    if (sujet < 0) return false;
    Liste* avant = analex.DonneMotsParFin(sujet);
    if (sujet == 0 || avant == nullptr || avant->Debut == nullptr) return true;
    return ExisteDans(avant, OuvreUneProposition);
}

// The confusable forms' pass gives the infinitive or participle variant of
// a form in «-ez» only where a lexicon flag asks; where the word before
// requires the form, a finite form that sounds like it gets it here. For an
// infinitive («vous devez envoyez», «nous allons partit»): the form in «-ez»
// of the present's second person plural, with the detection of the «-ez»
// forms; the form in «-it» or «-is» of the present or the simple past's
// singular, with the detection of a conjugated form for the infinitive. For
// the participle after «avoir» («vous avez envoyez»): the form in «-ez» of
// the present's second person plural of a verb in «-er», with the detection
// of the participle required («il a finit» has its variant from that
// pass).
void AjouteFormeQuiSonneDeMeme(Analex& analex, int32_t jeton, const std::vector<Mot*>& ecrites,
                               const std::string& verbe, Requise requise, std::vector<Mot*>& variantes)
{
    const bool participe = requise == Requise::kParticipe;
    for (const Mot* v : variantes)
        if (EstDeLaForme(v, requise) && (!participe || Infinitif(v) == verbe)) return;
    for (Mot* r : ecrites) {
        // The imperfect right after «avoir» and its subject («il a
        // mangeait»): the verb's participle, as the lexicon conjugates it,
        // with the detection of a finite form for the participle.
        if (participe && r->DonneCategorie() == kVerbe && r->DonneModes() == kModeIndicatif &&
            r->DonneTemps() == kTempsImparfait && AvoirApresSonSujet(analex, jeton)) {
            char forme[Mot::kTailleTamponTexte] = {};
            int32_t n = 0;
            r->DonneFormeConjuguee(forme, &n, kModeParticipePasse, 0, 0, 1, 1, -1, 0);
            if (n <= 0 || n >= static_cast<int32_t>(sizeof forme)) return;
            forme[n] = 0;
            Mot* variante = analex.AjouteVarianteMorpho(r, forme, forme, n, kParticipePasse, kModeParticipePasse, 0, 0,
                                                        1, 1, 3, 85);
            if (variante == nullptr) return;
            typContexte c;
            ComposeFormeVerbaleEtParticipe(c, r, kReferenceMotDetection);
            Signale(variante, kFormeVerbaleEtParticipe, c);
            variantes.push_back(variante);
            return;
        }
        // The participle in «-é» of a verb in «-er» that the confusable
        // forms' pass gave no infinitive («il peut semblé», «pour
        // fonctionné»: the verbs whose participle does not agree), with
        // the detection it gives the others.
        if (!participe && r->DonneCategorie() == kParticipePasse && EstEnEDeVerbeEnEr(r, verbe)) {
            const char* f = r->DonneFormeTexte(nullptr, 0);
            Mot* variante = analex.AjouteVarianteMorpho(r, f, f, static_cast<int32_t>(std::strlen(f)), kVerbe,
                                                        kModeInfinitif, 1, 7, 0, 3, 1, 75);
            if (variante == nullptr) return;
            typContexte c;
            ComposeInfinitifPourParticipe(c);
            Signale(variante, kInfinitifPourParticipe, c);
            variantes.push_back(variante);
            return;
        }
        if (r->DonneCategorie() != kVerbe || (r->DonneModes() & 1) == 0) continue;
        const std::string infinitif = InfinitifQuiSonneDeMeme(r, verbe);
        if (infinitif.empty()) continue;
        const bool ez = infinitif.compare(infinitif.size() - 2, 2, "er") == 0;
        if (participe && !ez) continue;
        // «-ez»: the present's second person plural; «-it», «-is»: the
        // present's or the simple past's singular.
        if (ez ? ((r->DonneTemps() & 1) == 0 || (r->DonnePersonnes() & 2) == 0 || (r->DonneNombre() & 2) == 0)
               : ((r->DonneTemps() & (1 | 8)) == 0 || (r->DonneNombre() & 1) == 0))
            continue;
        const char* f = r->DonneFormeTexte(nullptr, 0);
        const auto n = static_cast<int32_t>(std::strlen(f));
        const char* forme = ez ? f : infinitif.c_str();
        Mot* variante =
            participe ? analex.AjouteVarianteMorpho(r, f, f, n, kParticipePasse, kModeParticipePasse, 0, 0, 1, 1, 3, 85)
                      : analex.AjouteVarianteMorpho(r, forme, forme, n, kVerbe, kModeInfinitif, 1, 7, 0, 3, 1, 75);
        if (variante == nullptr) return;
        typContexte c;
        const ValeursDetection* v = &kConjugueeEtInfinitifDe;
        if (participe) {
            ComposeParticipeRequis(c, kReferenceMotDetection, r);
            v = &kParticipeRequis;
        } else if (ez) {
            ComposeInfinitifRequis(c, kReferenceMotDetection, r);
            v = &kInfinitifRequis;
        } else {
            ComposeConjugueeEtInfinitifDe(c, kReferenceMotDetection);
        }
        Signale(variante, *v, c);
        variantes.push_back(variante);
        return;
    }
}

// Whether the subject pronoun «vous» ends at `jeton` and opens its
// clause: at the sentence's start, or after a punctuation sign, a
// coordinating conjunction, «si», «quand», «lorsque» or «puisque». There
// it is the subject, and an infinitive in «-er» right after it is the
// writer's «-ez» form («Vous cliquer sur le bouton.»). After a verb or a
// preposition «vous» is the object of the infinitive («pour vous
// connecter», «il faut vous inscrire»); after «que» or «comment» the
// clause may be an infinitive one («comment vous connecter»): refused.
bool VousSujetQuiOuvre(Analex& analex, int32_t jeton)
{
    int32_t debut = -1;
    ExisteDans(analex.DonneMotsParFin(jeton), [&](Mot* m) {
        const char* f = m->DonneFormeTexte(nullptr, 0);
        if (!EstEcrite(m) || m->DonneCategorie() != kPronomSujet || f == nullptr || std::strcmp(f, "vous") != 0)
            return false;
        debut = m->DonneDebut();
        return true;
    });
    if (debut < 0) return false;
    if (debut == 0) return true;
    Liste* avant = analex.DonneMotsParFin(debut);
    if (avant == nullptr || avant->Debut == nullptr) return true;
    return ExisteDans(avant, [](Mot* m) {
        if (!EstEcrite(m)) return false;
        const char* f = m->DonneFormeTexte(nullptr, 0);
        return OuvreUneProposition(m) ||
               (f != nullptr && (std::strcmp(f, "si") == 0 || std::strcmp(f, "quand") == 0 ||
                                 std::strcmp(f, "lorsque") == 0 || std::strcmp(f, "puisque") == 0));
    });
}

// The «-ez» form for an infinitive in «-er» right after the subject
// «vous» that opens its clause (VousSujetQuiOuvre): every written reading
// is that infinitive, of one verb, and the confusable forms' pass gave it
// the variant of the second person plural with its detection; that
// variant is kept, the rest set aside. True when it was.
bool RetientDeuxiemePlurielApresVous(Analex& analex, int32_t t, const std::vector<Mot*>& ecrites,
                                     const std::vector<Mot*>& autres, const std::vector<Mot*>& variantes)
{
    if (!autres.empty() || ecrites.empty()) return false;
    for (const Mot* m : ecrites) {
        const char* f = m->DonneForme();
        const std::size_t n = f != nullptr ? std::strlen(f) : 0;
        if (m->DonneCategorie() != kVerbe || m->DonneModes() != kModeInfinitif || n < 4 || f[n - 2] != 'e' ||
            f[n - 1] != 'r')
            return false;
    }
    if (!VousSujetQuiOuvre(analex, t)) return false;
    Mot* ez = nullptr;
    for (Mot* v : variantes)
        if (v->DonneCategorie() == kVerbe && (v->DonneModes() & kModeIndicatif) != 0 &&
            (v->DonneNombre() & kNombrePluriel) != 0 && Infinitif(v) == Infinitif(ecrites.front()) && ADetection(v))
            ez = v;
    if (ez == nullptr) return false;
    for (Mot* m : ecrites) analex.EcarteLecture(m, 1);
    for (Mot* v : variantes)
        if (v != ez) analex.EcarteLecture(v, 1);
    ez->MetsFormeGouvernee(true);
    return true;
}

}  // namespace

// The design: at each token, the verb readings as the text writes them (no
// variant: level 0 or 5, no distance) must all be forms of one verb, other
// than «avoir» and «être», and none of the form required; the word before,
// as written (past object pronouns, «en», «y», «ne», negative adverbs), must require
// one form (FormeRequiseAvant); a variant of that form of the same verb,
// with its detection, must be there. Then the written readings and the
// variants of other forms are set aside, and the variant kept is marked
// (Mot::MetsFormeGouvernee): it is the token's reading. Refused: a token
// with a noun or adjective reading after a preposition or «avoir» («de
// passé», «j’ai envie»), a token with a capital (a label: «à Activé»), a
// written reading of the required form, no
// variant of it, a governor other than those named, another word
// between, a form in «-é» in the places where correct French has a
// participle or an adjective (FormesGouvernees.h).
void RetientFormesGouvernees(Analex& analex)
{
    LecturesDuJeton lectures;
    std::vector<Mot*> ecrites;
    std::vector<Mot*> autres;
    std::vector<Mot*> variantes;
    PourChaqueJetonSansMajuscule(analex, [&](int32_t t) {
        LisLecturesDuJeton(analex, t, false, lectures);
        ecrites.clear();
        autres.clear();
        variantes.clear();
        // The variants of the confusable forms' pass that are verb forms.
        for (Mot* m : lectures.variantes)
            if (m->EstFormeVerbale()) variantes.push_back(m);
        bool refus = false;
        std::string verbe;
        for (Mot* m : lectures.ecrites) {
            if (refus) break;
            if (m->EstLexie(lexie::avoir) || m->EstLexie(lexie::etre)) refus = true;
            if (!m->EstFormeVerbale()) {
                autres.push_back(m);
                continue;
            }
            const std::string i = Infinitif(m);
            if (i.empty() || (!verbe.empty() && i != verbe)) refus = true;
            verbe = i;
            ecrites.push_back(m);
        }
        if (refus || ecrites.empty()) return;
        if (RetientDeuxiemePlurielApresVous(analex, t, ecrites, autres, variantes)) return;
        const Requise requise = FormeRequiseAvant(analex, t, ecrites.front()->DonneFin());
        if (requise == Requise::kAucune) return;
        // A noun or an adjective fits after a preposition («de passé») or
        // «avoir» («j’ai envie»), not right after a verb. After a
        // preposition, a form in «-é» that also reads only as an adjective
        // is the infinitive where a determiner follows it, the object that
        // only a verb takes («pour vérifié ce fichier»).
        bool adjectifs = !autres.empty();
        for (const Mot* m : autres) adjectifs = adjectifs && m->DonneCategorie() == kAdjectif;
        // A form that also reads as a noun is the infinitive there too
        // after «pour», «sans», or «de» following no noun (NomAvantObjet).
        const bool adjectifAvantObjet = requise == Requise::kInfinitifApresPreposition && FinitEnE(ecrites.front()) &&
                                        (adjectifs ? SuiviDUnDeterminant(analex, ecrites.front()->DonneFin())
                                                   : NomAvantObjet(analex, t, ecrites.front()->DonneFin()));
        if (!autres.empty() && requise != Requise::kInfinitifApresVerbe && !adjectifAvantObjet) return;
        // The infinitive for a form in «-ez», «-it», «-is» or «-é» that
        // sounds like it («envoyez», «partit», «mangé»); after «à» or «de»,
        // not for a form in «-é» that names a state (NommeUnEtat).
        if (requise != Requise::kParticipe && !SonneCommeInfinitif(ecrites, verbe)) return;
        if (requise == Requise::kInfinitifApresPreposition && NommeUnEtat(analex, t, ecrites.front()->DonneFin()))
            return;
        // Right after a word that also reads as an article («le», «la»,
        // «les», «l’»), a form in «-é» is as likely a noun («il se sert de
        // l’usé») as an infinitive after its object pronoun. After a
        // preposition, a form in «-é» is the writer's infinitive only right
        // after it: with a word between, as likely a participle qualifying
        // or following that word («pour vous adapté», «à jamais effacé»).
        if (FinitEnE(ecrites.front()) &&
            (ExisteDans(analex.DonneMotsParFin(t),
                        [](Mot* m) { return EstEcrite(m) && m->DonneCategorie() == kDeterminant && EstLeLaLes(m); }) ||
             (requise == Requise::kInfinitifApresPreposition && !ExisteDans(analex.DonneMotsParFin(t), [](Mot* m) {
                  return EstEcrite(m) && EstGouverneurDInfinitif(m);
              }))))
            return;
        bool ecriteDeLaForme = false;
        for (Mot* m : ecrites) ecriteDeLaForme = ecriteDeLaForme || EstDeLaForme(m, requise);
        if (ecriteDeLaForme) return;
        AjouteFormeQuiSonneDeMeme(analex, t, ecrites, verbe, requise, variantes);
        bool varianteDeLaForme = false;
        for (Mot* v : variantes)
            varianteDeLaForme =
                varianteDeLaForme || (EstDeLaForme(v, requise) && Infinitif(v) == verbe && ADetection(v));
        if (!varianteDeLaForme) return;
        for (Mot* m : ecrites) analex.EcarteLecture(m, 1);
        for (Mot* m : autres) analex.EcarteLecture(m, 1);
        for (Mot* v : variantes) {
            if (!EstDeLaForme(v, requise) || Infinitif(v) != verbe)
                analex.EcarteLecture(v, 1);
            else
                v->MetsFormeGouvernee(true);
        }
    });
}
