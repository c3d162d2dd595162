#include "engine/predicates/AccordApresEtre.h"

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
// whether the subject «on» stands there.
int32_t AvantLesClitiques(Analex& analex, int32_t debutAux, bool& reflechi, bool& on)
{
    reflechi = false;
    on = false;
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
            debut = m->DonneDebut();
            return true;
        });
        if (debut < 0) return jeton;
        jeton = debut;
    }
    return -1;
}

// The start of a written reading of the list that satisfies `f`, -1 when
// none does.
template <class F>
int32_t DebutDe(Liste* liste, F&& f)
{
    int32_t debut = -1;
    ExisteDans(liste, [&](Mot* m) {
        if (!EstEcrite(m) || !f(m)) return false;
        debut = m->DonneDebut();
        return true;
    });
    return debut;
}

// Whether every written reading of the list that satisfies `f` has the
// number `nombre` only, and one does.
template <class F>
bool SeulementDuNombre(Liste* liste, uint16_t nombre, F&& f)
{
    bool lu = false;
    bool autre = false;
    ExisteDans(liste, [&](Mot* m) {
        if (!EstEcrite(m) || !f(m)) return false;
        lu = true;
        if (NombreUnique(m) != nombre) autre = true;
        return false;
    });
    return lu && !autre;
}

// The nouns whose complement may give the verb its number («la plupart
// des fichiers sont», «une partie des fichiers est» or «sont»): after
// them the auxiliary is as likely the wrong word as the participle.
bool EstNomDeQuantite(const Mot* m)
{
    static constexpr const char* kNoms[] = {
        "plupart",  "nombre",   "majorité", "minorité",  "partie",    "moitié",    "quart",    "tiers",
        "totalité", "ensemble", "reste",    "foule",     "multitude", "quantité",  "série",    "masse",
        "tas",      "poignée",  "infinité", "dizaine",   "douzaine",  "vingtaine", "centaine", "millier",
        "millions", "million",  "milliers", "centaines", "dizaines",  "groupe",    "lot",      "paquet"};
    const char* f = m->DonneFormeTexte(nullptr, 0);
    if (f == nullptr) return false;
    for (const char* n : kNoms)
        if (std::strcmp(f, n) == 0) return true;
    return false;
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
// any other word between: nullptr.
const Mot* SujetAvantSonComplement(Analex& analex, int32_t jeton, uint16_t nombreAux, uint16_t nombreParticipe)
{
    const auto nom = [](const Mot* m) { return m->DonneCategorie() == kNom; };
    const auto adjectif = [](const Mot* m) { return m->DonneCategorie() == kAdjectif; };
    const auto determinant = [](const Mot* m) { return m->DonneCategorie() == kDeterminant; };
    Liste* complement = analex.DonneMotsParFin(jeton);
    int32_t debut = DebutDe(complement, nom);
    if (debut < 0 || !SeulementDuNombre(complement, nombreParticipe, nom)) {
        // A noun and its adjective («des fichiers temporaires»).
        debut = DebutDe(complement, adjectif);
        if (debut < 0 || DebutDe(complement, nom) >= 0 || !SeulementDuNombre(complement, nombreParticipe, adjectif))
            return nullptr;
        Liste* avant = analex.DonneMotsParFin(debut);
        debut = DebutDe(avant, nom);
        if (debut < 0 || !SeulementDuNombre(avant, nombreParticipe, nom)) return nullptr;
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
        Liste* ouverture = debutDet >= 0 ? analex.DonneMotsParFin(debutDet) : nullptr;
        const bool tete =
            debutDet >= 0 && (debutDet == 0 || ouverture == nullptr || ouverture->Debut == nullptr ||
                              ExisteDans(ouverture, [](Mot* m) { return EstEcrite(m) && OuvreUneProposition(m); }));
        if (!tete) continue;
        if (!SeulementDuNombre(sujet, nombreAux, nom) || !SeulementDuNombre(det, nombreAux, determinant) ||
            ExisteDans(sujet, [](Mot* m) { return EstEcrite(m) && EstNomDeQuantite(m); }))
            return nullptr;
        return noyau;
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
    const int32_t jeton = AvantLesClitiques(analex, debutAux, reflechi, on);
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
    return sujet;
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
    const int32_t jeton = AvantLesClitiques(analex, etre->DonneDebut(), reflechi, on);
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
    const int32_t jeton = AvantLesClitiques(analex, debutAux, reflechi, on);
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
    PourChaqueJetonSansMajuscule(analex, [&](int32_t t) {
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
        if (etre == nullptr || nombreAux == nombre || (nom && nombreAux == kPluriel) || SoitSansSujet(analex, etre))
            return;
        const Mot* sujet = nullptr;
        if (ContexteAdmetLeNombre(analex, etre->DonneDebut(), nombreAux, nombre, sujet)) return;
        uint16_t genre = (participe->DonneGenre() & 3) == 2 ? 2 : 1;
        if (genre == 1 && nombreAux == kPluriel && FemininAvant(analex, etre->DonneDebut())) genre = 2;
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
