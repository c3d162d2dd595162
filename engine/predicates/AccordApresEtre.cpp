#include "engine/predicates/AccordApresEtre.h"

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <type_traits>
#include <vector>

#include "base/containers/Liste.h"
#include "engine/lexicon/FormesVerbales.h"
#include "engine/predicates/LecturesEcrites.h"
#include "engine/words/Analex.h"
#include "engine/words/Mot.h"
#include "engine/words/NomsLexies.h"
#include "engine/words/contexte/typContexte.h"
#include "engine/words/donnees/MessagesFormesVerbalesConfondues.h"

using namespace lectures_ecrites;

namespace {

constexpr uint16_t kTroisiemePersonne = kPersonne3;
constexpr uint16_t kSingulier = kNombreSingulier;
constexpr uint16_t kPluriel = kNombrePluriel;

bool EstPreposition(const Mot* m)
{
    const uint16_t c = m->DonneCategorie();
    return (c >= 4 && c <= 9) || c == 43;
}

// A reading's number when it is one only: singular or plural, else 0.
uint16_t NombreUnique(const Mot* m)
{
    const uint16_t n = m->DonneNombre() & (kSingulier | kPluriel);
    return n == kSingulier || n == kPluriel ? n : 0;
}

// A reflexive clitic («se», «me», «te», «nous», «vous» before the verb).
bool EstReflechi(const Mot* m)
{
    return m->EstLexie(lexie::se) || m->EstLexie(lexie::me) || m->EstLexie(lexie::te) ||
           m->EstLexie(lexie::nousClitique) || m->EstLexie365_1167_366();
}

// The finite form of «être» in the third person that ends at the token, as
// written, with its one number; nullptr when there is none, or when the
// word may be something else there: «est», the cardinal point, after a
// determiner, a preposition, «nord» or «sud»; a form right after another
// verb («sont soit compressés»).
Mot* AuxiliaireEtreAvant(Analex& analex, int32_t jeton, uint16_t& nombre)
{
    Mot* etre = nullptr;
    nombre = 0;
    ExisteDans(analex.DonneMotsParFin(jeton), [&](Mot* m) {
        if (!EstEcrite(m) || !m->EstLexie(lexie::etre) || (m->DonneModes() & kModesFinis) == 0 ||
            (m->DonnePersonnes() & kTroisiemePersonne) == 0)
            return false;
        const uint16_t n = NombreUnique(m);
        if (n == 0 || (nombre != 0 && n != nombre)) {
            nombre = 0;
            etre = nullptr;
            return true;
        }
        nombre = n;
        etre = m;
        return false;
    });
    if (etre == nullptr) return nullptr;
    Liste* avant = analex.DonneMotsParFin(etre->DonneDebut());
    const bool refus = ExisteDans(avant, [](Mot* m) {
        if (!EstEcrite(m)) return false;
        if (m->DonneCategorie() == kDeterminant || EstPreposition(m)) return true;
        const char* f = m->DonneFormeTexte(nullptr, 0);
        return f != nullptr && (std::strcmp(f, "nord") == 0 || std::strcmp(f, "sud") == 0 || std::strcmp(f, "-") == 0);
    });
    // A word before that reads only as a verb («sont soit»); a noun that
    // also reads as a verb («l’archive sont») is no refusal.
    const bool verbe = ExisteDans(avant, [](Mot* m) { return EstEcrite(m) && m->EstFormeVerbale(); }) &&
                       !ExisteDans(avant, [](Mot* m) {
                           const uint16_t c = m->DonneCategorie();
                           return EstEcrite(m) && (c == kNom || c == kNomPropre || c == kAdjectif ||
                                                   c == kPronomSujet || EstParticipe(m));
                       });
    return refus || verbe ? nullptr : etre;
}

// The end of the word right before the auxiliary past «ne», «en», «y» and
// the object pronouns (at most three), -1 at the sentence's start;
// `reflechi` tells whether a reflexive clitic was among them, `on`
// whether the subject «on» stands there, `ne` whether «ne» was passed.
int32_t AvantLesClitiques(Analex& analex, int32_t debutAux, bool& reflechi, bool& on, bool& ne)
{
    reflechi = false;
    on = false;
    ne = false;
    int32_t jeton = debutAux;
    for (int pas = 0; pas < 4 && jeton > 0; ++pas) {
        Liste* avant = analex.DonneMotsParFin(jeton);
        if (avant == nullptr || avant->Debut == nullptr) return -1;
        on = on || ExisteDans(avant, [](Mot* m) { return EstEcrite(m) && m->EstLexie(lexie::on); });
        int32_t debut = -1;
        ExisteDans(avant, [&](Mot* m) {
            const uint16_t c = m->DonneCategorie();
            if (!EstEcrite(m) || !(EstNe(m) || c == kPronomClitique || (c >= kPronomEn && c <= kPronomY))) return false;
            reflechi = reflechi || (c == kPronomClitique && EstReflechi(m));
            ne = ne || EstNe(m);
            debut = m->DonneDebut();
            return true;
        });
        if (debut < 0) return jeton;
        jeton = debut;
    }
    return -1;
}

// The start of a written reading of the list that satisfies `f` (of its
// first written reading when no `f` is given), -1 when none does.
template <class F = std::nullptr_t>
int32_t DebutDe(Liste* liste, F&& f = nullptr)
{
    int32_t debut = -1;
    ExisteDans(liste, [&](Mot* m) {
        if (!EstEcrite(m)) return false;
        if constexpr (!std::is_same_v<std::decay_t<F>, std::nullptr_t>)
            if (!f(m)) return false;
        debut = m->DonneDebut();
        return true;
    });
    return debut;
}

// Whether every written reading of the list that satisfies `f` (every
// written reading when no `f` is given) has the number `nombre` only, and
// one does.
template <class F = std::nullptr_t>
bool SeulementDuNombre(Liste* liste, uint16_t nombre, F&& f = nullptr)
{
    bool lu = false;
    bool autre = false;
    ExisteDans(liste, [&](Mot* m) {
        if (!EstEcrite(m)) return false;
        if constexpr (!std::is_null_pointer_v<std::decay_t<F>>) {
            if (!f(m)) return false;
        }
        lu = true;
        if (NombreUnique(m) != nombre) autre = true;
        return false;
    });
    return lu && !autre;
}

// The nouns whose complement may give the verb its number («la plupart
// des fichiers sont», «une partie des fichiers est» or «sont»): after
// them the auxiliary is as likely the wrong word as the participle. The
// forms are the lexicon's, in its character set («é» is \x8E).
bool EstNomDeQuantite(const Mot* m)
{
    static constexpr const char* kNoms[] = {"plupart",
                                            "nombre",
                                            "majorit\x8E",
                                            "minorit\x8E",
                                            "partie",
                                            "moiti\x8E",
                                            "quart",
                                            "tiers",
                                            "totalit\x8E",
                                            "ensemble",
                                            "reste",
                                            "foule",
                                            "multitude",
                                            "quantit\x8E",
                                            "s\x8Erie",
                                            "masse",
                                            "tas",
                                            "poign\x8E"
                                            "e",
                                            "infinit\x8E",
                                            "dizaine",
                                            "douzaine",
                                            "vingtaine",
                                            "centaine",
                                            "millier",
                                            "millions",
                                            "million",
                                            "milliers",
                                            "centaines",
                                            "dizaines",
                                            "groupe",
                                            "lot",
                                            "paquet"};
    const char* f = m->DonneFormeTexte(nullptr, 0);
    if (f == nullptr) return false;
    for (const char* n : kNoms)
        if (std::strcmp(f, n) == 0) return true;
    return false;
}

// The conjunctions that open a subordinate clause, whose subject follows
// them: «si», «quand», «lorsque», «puisque», «comme», «que» («parce que»,
// «bien que»), elided or not.
bool OuvreUneSubordonnee(const Mot* m)
{
    static constexpr const char* kConjonctions[] = {"si", "quand", "lorsque", "puisque", "comme", "que"};
    const char* f = m->DonneFormeTexte(nullptr, 0);
    if (f == nullptr) return false;
    std::string forme(f);
    if (!forme.empty() && (forme.back() == '\'' || forme.back() == '\xD5')) {
        forme.pop_back();
        forme += 'e';
    }
    for (const char* c : kConjonctions)
        if (forme == c) return true;
    return false;
}

// Whether the word at `debut` opens a clause: the sentence's start, or
// after a punctuation sign, a coordinating conjunction or a subordinating
// one (OuvreUneSubordonnee).
bool OuvreSaProposition(Analex& analex, int32_t debut)
{
    if (debut == 0) return true;
    Liste* avant = analex.DonneMotsParFin(debut);
    return avant == nullptr || avant->Debut == nullptr ||
           ExisteDans(avant, [](Mot* m) { return EstEcrite(m) && (OuvreUneProposition(m) || OuvreUneSubordonnee(m)); });
}

// The subject noun of a group «déterminant nom de complément» that opens
// its clause and ends right before the auxiliary, when the complement has
// the participle's number and the subject noun the auxiliary's: «La liste
// des fichiers est copiés» (→ «copiée»), «Les options du noyau sont
// activé» (→ «activées»). The complement is a noun, or a noun and its
// adjective, of the participle's number only, after «de», «d’», «du»,
// «des», or «de» and a determiner; the subject noun, a common noun of the
// auxiliary's number only, after a determiner of that number only, at the
// sentence's start or after a punctuation sign or a coordinating
// conjunction; complements may follow each other, the subject noun is the
// first («le contenu de la liste des fichiers est copiés» → «copié»). A
// group that opens no clause, a noun of quantity (EstNomDeQuantite) or
// any other word between: nullptr. With `nombreParticipe` 0 the
// complement may have any number: the subject noun then only gives the
// participle its gender.
const Mot* SujetAvantSonComplement(Analex& analex, int32_t jeton, uint16_t nombreAux, uint16_t nombreParticipe)
{
    const auto nom = [](const Mot* m) { return m->DonneCategorie() == kNom; };
    const auto adjectif = [](const Mot* m) { return m->DonneCategorie() == kAdjectif; };
    const auto determinant = [](const Mot* m) { return m->DonneCategorie() == kDeterminant; };
    // The complement's number; any when `nombreParticipe` is 0.
    const auto duNombre = [&](Liste* liste, auto&& f) {
        return nombreParticipe == 0 ? DebutDe(liste, f) >= 0 : SeulementDuNombre(liste, nombreParticipe, f);
    };
    Liste* complement = analex.DonneMotsParFin(jeton);
    int32_t debut = DebutDe(complement, nom);
    if (debut < 0 || !duNombre(complement, nom)) {
        // A noun and its adjective («des fichiers temporaires»).
        debut = DebutDe(complement, adjectif);
        if (debut < 0 || DebutDe(complement, nom) >= 0 || !duNombre(complement, adjectif)) return nullptr;
        Liste* avant = analex.DonneMotsParFin(debut);
        debut = DebutDe(avant, nom);
        if (debut < 0 || !duNombre(avant, nom)) return nullptr;
    }
    // «de», «d’», «du», «des», or «de» and a determiner.
    const auto de = [](const Mot* m) {
        const char* f = m->DonneFormeTexte(nullptr, 0);
        return m->EstLexie(lexie::de) || (f != nullptr && (std::strcmp(f, "du") == 0 || std::strcmp(f, "des") == 0));
    };
    // Back over the complements, «de sécurité des données», at most four,
    // to the noun after a determiner that opens the clause.
    for (int pas = 0; pas < 4; ++pas) {
        Liste* avant = analex.DonneMotsParFin(debut);
        int32_t debutDe = DebutDe(avant, de);
        if (debutDe < 0) {
            const int32_t debutDet = DebutDe(avant, determinant);
            if (debutDet < 0) return nullptr;
            debutDe = DebutDe(analex.DonneMotsParFin(debutDet), [](const Mot* m) { return m->EstLexie(lexie::de); });
            if (debutDe < 0) return nullptr;
        }
        Liste* sujet = analex.DonneMotsParFin(debutDe);
        // The subject noun's adjective, of the auxiliary's number only,
        // may stand before «de» («les options avancées du noyau»); a word
        // that also reads as a noun («avancées») is the adjective when no
        // determiner but a noun stands before it.
        const auto epithete = [](const Mot* m) { return m->DonneCategorie() == kAdjectif || EstParticipe(m); };
        const int32_t debutAdj = DebutDe(sujet, epithete);
        const bool adjectif = debutAdj >= 0 && SeulementDuNombre(sujet, nombreAux);
        if (DebutDe(sujet, nom) < 0) {
            if (!adjectif) return nullptr;
            sujet = analex.DonneMotsParFin(debutAdj);
        } else if (adjectif && DebutDe(analex.DonneMotsParFin(debutAdj), determinant) < 0 &&
                   DebutDe(analex.DonneMotsParFin(debutAdj), nom) >= 0) {
            sujet = analex.DonneMotsParFin(debutAdj);
        }
        const Mot* noyau = nullptr;
        ExisteDans(sujet, [&](Mot* m) {
            if (!EstEcrite(m) || m->DonneCategorie() != kNom) return false;
            noyau = m;
            return true;
        });
        if (noyau == nullptr) return nullptr;
        debut = noyau->DonneDebut();
        Liste* det = analex.DonneMotsParFin(debut);
        const int32_t debutDet = DebutDe(det, determinant);
        const bool tete = debutDet >= 0 && OuvreSaProposition(analex, debutDet);
        if (!tete) continue;
        if (!SeulementDuNombre(sujet, nombreAux, nom) || !SeulementDuNombre(det, nombreAux, determinant) ||
            ExisteDans(sujet, [](Mot* m) { return EstEcrite(m) && EstNomDeQuantite(m); }))
            return nullptr;
        return noyau;
    }
    return nullptr;
}

// The subject that ends at `jeton` and opens its clause (OuvreSaProposition),
// of the auxiliary's number only: a subject pronoun («ils», «elle», whose
// other readings are pronouns too), or a
// common noun after a determiner, both of that number only, not a noun of
// quantity; nullptr otherwise.
const Mot* SujetQuiOuvre(Analex& analex, int32_t jeton, uint16_t nombreAux)
{
    Liste* liste = analex.DonneMotsParFin(jeton);
    const auto pronom = [](const Mot* m) { return m->DonneCategorie() == kPronomSujet; };
    const auto nom = [](const Mot* m) { return m->DonneCategorie() == kNom; };
    const auto determinant = [](const Mot* m) { return m->DonneCategorie() == kDeterminant; };
    const Mot* sujet = nullptr;
    const int32_t debutPronom = DebutDe(liste, pronom);
    if (debutPronom >= 0 && DebutDe(liste, nom) < 0) {
        const auto autre = [](const Mot* m) {
            const uint16_t c = m->DonneCategorie();
            return !(c >= kPronomPremier && c <= kPronomDernier);
        };
        if (DebutDe(liste, autre) >= 0 || !SeulementDuNombre(liste, nombreAux, pronom) ||
            !OuvreSaProposition(analex, debutPronom))
            return nullptr;
        ExisteDans(liste, [&](Mot* m) {
            if (!EstEcrite(m) || !pronom(m)) return false;
            sujet = m;
            return true;
        });
        return sujet;
    }
    // The noun may also read as an adjective or a verb («les options»,
    // of «opter»): its determiner tells.
    const auto autre = [](const Mot* m) {
        const uint16_t c = m->DonneCategorie();
        return c != kNom && c != kAdjectif && !EstParticipe(m) && !m->EstFormeVerbale();
    };
    const int32_t debutNom = DebutDe(liste, nom);
    if (debutNom < 0 || debutPronom >= 0 || DebutDe(liste, autre) >= 0 || !SeulementDuNombre(liste, nombreAux, nom) ||
        ExisteDans(liste, [](Mot* m) { return EstEcrite(m) && EstNomDeQuantite(m); }))
        return nullptr;
    Liste* det = analex.DonneMotsParFin(debutNom);
    const int32_t debutDet = DebutDe(det, determinant);
    if (debutDet < 0 || !SeulementDuNombre(det, nombreAux, determinant) || !OuvreSaProposition(analex, debutDet))
        return nullptr;
    ExisteDans(liste, [&](Mot* m) {
        if (!EstEcrite(m) || !nom(m)) return false;
        sujet = m;
        return true;
    });
    return sujet;
}

// Whether the subject that ends at `jeton` stands in a subordinate clause:
// a subordinating conjunction (OuvreUneSubordonnee) right before it or
// before its determiner.
bool OuvreUneSubordonnee(Analex& analex, int32_t jeton)
{
    const auto subordonnee = [](Mot* m) { return EstEcrite(m) && OuvreUneSubordonnee(m); };
    Liste* liste = analex.DonneMotsParFin(jeton);
    int32_t debut = -1;
    ExisteDans(liste, [&](Mot* m) {
        if (!EstEcrite(m)) return false;
        debut = m->DonneDebut();
        return true;
    });
    if (debut <= 0) return false;
    Liste* avant = analex.DonneMotsParFin(debut);
    if (ExisteDans(avant, subordonnee)) return true;
    const int32_t debutDet = DebutDe(avant, [](const Mot* m) { return m->DonneCategorie() == kDeterminant; });
    return debutDet > 0 && ExisteDans(analex.DonneMotsParFin(debutDet), subordonnee);
}

// The subject that opens its clause (SujetQuiOuvre) before its epithets,
// one or two, that end at `jeton` («un fichier binaire est», «le fichier
// texte propre est»): each word a noun, an adjective or a participle of
// the auxiliary's number only, the last one's readings holding an
// adjective or a participle («binaire» is also a noun; «texte», a noun
// only, stands in apposition). nullptr when a word between has another
// number or reads as something else, or when no subject opens the
// clause before them.
const Mot* SujetAvantSesEpithetes(Analex& analex, int32_t jeton, uint16_t nombreAux)
{
    const auto epithete = [](const Mot* m) { return m->DonneCategorie() == kAdjectif || EstParticipe(m); };
    const auto autre = [](const Mot* m) {
        const uint16_t c = m->DonneCategorie();
        return c != kNom && c != kAdjectif && !EstParticipe(m);
    };
    for (int pas = 0; pas < 2 && jeton > 0; ++pas) {
        Liste* liste = analex.DonneMotsParFin(jeton);
        const int32_t debut = DebutDe(liste);
        if (debut <= 0 || DebutDe(liste, autre) >= 0 || !SeulementDuNombre(liste, nombreAux)) return nullptr;
        if (pas == 0 && DebutDe(liste, epithete) < 0) return nullptr;
        if (const Mot* sujet = SujetQuiOuvre(analex, debut, nombreAux)) return sujet;
        jeton = debut;
    }
    return nullptr;
}

// Whether the words before the auxiliary make the participle's number
// plausible, or leave the agreement to the analysis: the subject «on»
// before a singular auxiliary, a reflexive clitic before a plural one, a
// word right before (AvantLesClitiques) whose every reading has the
// participle's number, unless it ends the complement of a subject noun of
// the auxiliary's number (SujetAvantSonComplement), or a noun or subject
// pronoun there of the auxiliary's number, which the analysis attaches.
bool ContexteAdmetLeNombre(Analex& analex, int32_t debutAux, uint16_t nombreAux, uint16_t nombreParticipe,
                           const Mot*& sujetDuComplement)
{
    sujetDuComplement = nullptr;
    bool reflechi = false;
    bool on = false;
    bool ne = false;
    const int32_t jeton = AvantLesClitiques(analex, debutAux, reflechi, on, ne);
    if ((nombreAux == kSingulier && on) || (nombreAux == kPluriel && reflechi)) return true;
    if (jeton < 0) return false;
    bool lue = false;
    bool autreNombre = false;
    bool sujet = false;
    ExisteDans(analex.DonneMotsParFin(jeton), [&](Mot* m) {
        if (!EstEcrite(m)) return false;
        const uint16_t c = m->DonneCategorie();
        // A common noun or a subject pronoun of the auxiliary's number
        // right before it is the subject the analysis attaches and checks
        // the participle with («les sockets sont fermé»).
        if ((c == kNom || c == kPronomSujet) && NombreUnique(m) == nombreAux) sujet = true;
        if (c != kNom && c != kNomPropre && c != kAdjectif && c != kPronomSujet && !EstParticipe(m)) return false;
        lue = true;
        if ((m->DonneNombre() & nombreParticipe) == 0 || (m->DonneNombre() & nombreAux) != 0) autreNombre = true;
        return false;
    });
    // A complement of the participle's number between the subject noun
    // and the auxiliary (SujetAvantSonComplement) is no evidence.
    if (!sujet && lue && !autreNombre) {
        sujetDuComplement = SujetAvantSonComplement(analex, jeton, nombreAux, nombreParticipe);
        return sujetDuComplement == nullptr;
    }
    // A noun of the auxiliary's number right before it is the subject the
    // analysis attaches and checks the participle with («les fichiers
    // sont copié»), but after a negation («les fichiers ne sont pas
    // copié») and in a subordinate clause («si les fichiers sont copié,
    // …»), where the analysis leaves the participle alone: there a subject
    // that opens its clause is the evidence (SujetQuiOuvre). Where the
    // noun ends the complement of a subject noun, both of that number
    // («les dépendances des paquets sont décrit» → «décrites»;
    // SujetAvantSonComplement), or is an epithet of one, or a noun in
    // apposition to it («un fichier binaire est composés», «binaire» also
    // a noun; SujetAvantSesEpithetes), the analysis of a real sentence,
    // most often partial, seldom attaches that subject: the subject noun
    // that opens its clause is the evidence.
    if (sujet) {
        if (ne || OuvreUneSubordonnee(analex, jeton)) sujetDuComplement = SujetQuiOuvre(analex, jeton, nombreAux);
        if (sujetDuComplement == nullptr)
            sujetDuComplement = SujetAvantSonComplement(analex, jeton, nombreAux, nombreAux);
        if (sujetDuComplement == nullptr) sujetDuComplement = SujetAvantSesEpithetes(analex, jeton, nombreAux);
        return sujetDuComplement == nullptr;
    }
    return false;
}

// The start of the adverb that ends at `jeton`, -1 when the word there is
// none: every written reading an adverb, or one the negation's («pas»,
// «plus», «jamais», which may also read as nouns).
int32_t DebutAdverbe(Analex& analex, int32_t jeton)
{
    Liste* liste = analex.DonneMotsParFin(jeton);
    const int32_t negatif = DebutDe(liste, [](const Mot* m) {
        const uint16_t c = m->DonneCategorie();
        return c == 20 || c == 21;
    });
    if (negatif >= 0) return negatif;
    const int32_t adverbe = DebutDe(liste, [](const Mot* m) { return m->DonneCategorie() == kAdverbe; });
    if (adverbe < 0 || DebutDe(liste, [](const Mot* m) { return m->DonneCategorie() != kAdverbe; }) >= 0) return -1;
    return adverbe;
}

// Whether «soit» lacks its subject right before it (past «ne» and the
// clitics): a noun, a name or a pronoun. Without one it is the conjunction
// of «soit …, soit …» («sont soit compressés, soit chiffrés»).
bool SoitSansSujet(Analex& analex, const Mot* etre)
{
    const char* f = etre->DonneFormeTexte(nullptr, 0);
    if (f == nullptr || std::strcmp(f, "soit") != 0) return false;
    bool reflechi = false;
    bool on = false;
    bool ne = false;
    const int32_t jeton = AvantLesClitiques(analex, etre->DonneDebut(), reflechi, on, ne);
    return jeton < 0 || !ExisteDans(analex.DonneMotsParFin(jeton), [](Mot* m) {
               const uint16_t c = m->DonneCategorie();
               return EstEcrite(m) && (c == kNom || c == kNomPropre || c == kPronomSujet || (c >= 100 && c <= 150));
           });
}

// Whether the word right before the auxiliary (AvantLesClitiques) reads
// only as a feminine noun or adjective («les sockets sont», «les
// expressions rationnelles sont»): the gender the plural participle then
// takes, where the written masculine singular tells none.
bool FemininAvant(Analex& analex, int32_t debutAux)
{
    bool reflechi = false;
    bool on = false;
    bool ne = false;
    const int32_t jeton = AvantLesClitiques(analex, debutAux, reflechi, on, ne);
    if (jeton < 0) return false;
    bool feminin = false;
    bool autre = false;
    ExisteDans(analex.DonneMotsParFin(jeton), [&](Mot* m) {
        if (!EstEcrite(m)) return false;
        const uint16_t c = m->DonneCategorie();
        if (c != kNom && c != kAdjectif) return false;
        if ((m->DonneGenre() & 3) == 2)
            feminin = true;
        else
            autre = true;
        return false;
    });
    return feminin && !autre;
}

}  // namespace

// The design: at each token, the readings as written (no variant: level 0
// or 5, no distance) must be past participles of one verb other than
// «être» and «avoir», and adjectives, each of one number, the same; after
// a plural auxiliary, no noun reading either. The auxiliary right before,
// as written (AuxiliaireEtreAvant), has the other number, and the words
// before it do not make that number plausible (ContexteAdmetLeNombre).
// Then the participle in the auxiliary's number, of the written gender
// (or the subject noun's before its complement),
// as the lexicon conjugates it, is added with its detection and kept as
// the token's reading (Mot::MetsFormeGouvernee); the written readings are
// set aside.
void RetientAccordApresEtre(Analex& analex)
{
    LecturesDuJeton lectures;
    std::vector<Mot*> ecrites;
    std::vector<Mot*> finies;
    // A recovery's window may start at the participle, its auxiliary
    // before the window (PourChaqueJetonSansMajuscule, `avecLePremier`).
    PourChaqueJetonSansMajuscule(analex, true, [&](int32_t t) {
        LisLecturesDuJeton(analex, t, true, lectures);
        ecrites.clear();
        finies.clear();
        const std::vector<Mot*>& variantes = lectures.variantes;
        bool refus = false;
        bool nom = false;
        uint16_t nombre = 0;
        Mot* participe = nullptr;
        for (Mot* m : lectures.ecrites) {
            if (refus) break;
            const uint16_t k = m->DonneCategorie();
            // A finite form of the participle's verb («fournis», «je
            // fournis») is set aside with it: no finite verb follows «être».
            if (m->EstFormeVerbale() && !EstParticipe(m) && (m->DonneModes() & kModesFinis) != 0 &&
                !m->EstLexie(lexie::etre) && !m->EstLexie(lexie::avoir)) {
                finies.push_back(m);
                continue;
            }
            const uint16_t n = NombreUnique(m);
            if (k == kNom) {
                nom = true;
            } else if (EstParticipe(m)) {
                if (m->EstLexie(lexie::etre) || m->EstLexie(lexie::avoir) ||
                    (participe != nullptr && Infinitif(participe) != Infinitif(m)))
                    refus = true;
                participe = m;
            } else if (k != kAdjectif) {
                refus = true;
            }
            if (n == 0 || (nombre != 0 && n != nombre)) refus = true;
            nombre = n;
            ecrites.push_back(m);
        }
        if (refus || participe == nullptr) return;
        for (const Mot* m : finies)
            if (Infinitif(m) != Infinitif(participe)) refus = true;
        if (refus) return;
        uint16_t nombreAux = 0;
        Mot* etre = AuxiliaireEtreAvant(analex, t, nombreAux);
        // Past the adverbs between («ne sont pas copié», «sont souvent
        // copié»), at most two.
        for (int32_t jeton = t, pas = 0; etre == nullptr && pas < 2; ++pas) {
            jeton = DebutAdverbe(analex, jeton);
            if (jeton < 0) break;
            etre = AuxiliaireEtreAvant(analex, jeton, nombreAux);
        }
        if (etre == nullptr || nombreAux == nombre || (nom && nombreAux == kPluriel) || SoitSansSujet(analex, etre))
            return;
        const Mot* sujet = nullptr;
        if (ContexteAdmetLeNombre(analex, etre->DonneDebut(), nombreAux, nombre, sujet)) return;
        uint16_t genre = (participe->DonneGenre() & 3) == 2 ? 2 : 1;
        if (genre == 1 && nombreAux == kPluriel && FemininAvant(analex, etre->DonneDebut())) genre = 2;
        // Where the word before the auxiliary has both numbers («les
        // règles du pare-feu sont appliqué»), the subject noun before its
        // complement still gives the gender (→ «appliquées»).
        if (sujet == nullptr) {
            bool reflechi = false;
            bool on = false;
            bool ne = false;
            const int32_t avant = AvantLesClitiques(analex, etre->DonneDebut(), reflechi, on, ne);
            if (avant >= 0) sujet = SujetAvantSonComplement(analex, avant, nombreAux, 0);
        }
        // The subject noun before its complement gives its own gender
        // where it has one only («la liste des fichiers est copiés» →
        // «copiée»).
        if (sujet != nullptr && ((sujet->DonneGenre() & 3) == 1 || (sujet->DonneGenre() & 3) == 2))
            genre = sujet->DonneGenre() & 3;
        char forme[Mot::kTailleTamponTexte] = {};
        int32_t n = 0;
        participe->DonneFormeConjuguee(forme, &n, kModeParticipePasse, 0, 0, genre, nombreAux, -1, 0);
        if (n <= 0 || n >= static_cast<int32_t>(sizeof forme)) return;
        forme[n] = 0;
        Mot* variante = analex.AjouteVarianteMorpho(participe, forme, forme, n, kParticipePasse, kModeParticipePasse, 0,
                                                    0, genre, nombreAux, 3, 85);
        if (variante == nullptr) return;
        typContexte c;
        if (nombreAux == kSingulier) {
            ComposeParticipeSingulierApresEtre(c);
            Signale(variante, kParticipeSingulierApresEtre, c);
        } else {
            ComposeParticipePlurielApresEtre(c);
            Signale(variante, kParticipePlurielApresEtre, c);
        }
        // The other variants (the infinitive of a form in «-é») go too.
        for (Mot* m : ecrites) analex.EcarteLecture(m, 1);
        for (Mot* m : finies) analex.EcarteLecture(m, 1);
        for (Mot* m : variantes) analex.EcarteLecture(m, 1);
        variante->MetsFormeGouvernee(true);
    });
}
