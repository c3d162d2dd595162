#include "engine/predicates/ModesRequis.h"

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "engine/lexicon/FormesVerbales.h"
#include "engine/predicates/LecturesEcrites.h"
#include "engine/words/Analex.h"
#include "engine/words/Mot.h"
#include "engine/words/NomsLexies.h"
#include "engine/words/TableTerminaisonsVerbales.h"
#include "engine/words/contexte/typContexte.h"
#include "engine/words/donnees/MessagesModesRequis.h"

using namespace lectures_ecrites;

namespace {

// The traits that the lexicon compiler gives the words of
// modes-introducteurs.txt.
constexpr uint16_t kTraitSubjonctif = 2339;
constexpr uint16_t kTraitIndicatif = 2334;
constexpr uint16_t kTraitSiDeCondition = 2337;
constexpr uint16_t kTraitApresPreposition = 2338;
constexpr uint16_t kTraitDebutDeProposition = 2345;

// What the «si» of condition asks is the imperfect or, before a main
// clause in the present, the future or the imperative, the present
// (kPresentApresSi, which only the detection tells).
enum class Requis { kAucun, kSubjonctif, kIndicatif, kImparfait, kPresentApresSi };

bool EstPreposition(const Mot* m)
{
    const uint16_t c = m->DonneCategorie();
    return (c >= 4 && c <= 9) || c == 43;
}

// The negative adverbs («pas», «plus», «jamais»), which may stand between a
// verb and «que» («il ne faut pas que»).
bool EstAdverbeNegatif(const Mot* m)
{
    const uint16_t c = m->DonneCategorie();
    return c == 20 || c == 21;
}

bool EstQue(const Mot* m)
{
    const char* f = m->DonneForme();
    return f != nullptr && f[0] == 'q' && f[1] == 'u' &&
           ((f[2] == 'e' && f[3] == 0) || ((f[2] == '\'' || f[2] == '\xD5') && f[3] == 0));
}

// A finite form of «avoir» or «être», the verb of «il a peur que», «il est
// nécessaire que», «il a fallu que».
bool EstAvoirOuEtreFini(const Mot* m)
{
    const uint16_t c = m->DonneCategorie();
    return (c == kVerbe || c == kAuxiliaireAvoir || c == kAuxiliaire206) &&
           (m->EstLexie(lexie::avoir) || m->EstLexie(lexie::etre)) && (m->DonneModes() & kModesAvecSujet) != 0;
}

// What may stand right before a verb that introduces: its subject pronoun,
// an object pronoun, «en», «y», «ne», or the auxiliary of its participle.
bool PrecedeUnVerbeIntroducteur(const Mot* m)
{
    const uint16_t c = m->DonneCategorie();
    return c == kPronomSujet || c == kPronomClitique || (c >= kPronomEn && c <= kPronomY) || EstNe(m) ||
           EstAvoirOuEtreFini(m);
}

// The text from the token `debut` to the token before `fin`, as written,
// one blank between words but around an apostrophe.
std::string TexteDesJetons(Analex& analex, int32_t debut, int32_t fin)
{
    std::string s;
    for (int32_t k = debut; k < fin; ++k) {
        const int32_t n = analex.LongueurJeton(k);
        const char* t = analex.DonneTexteJeton(k);
        if (n <= 0 || t == nullptr) continue;
        const bool apostrophe = t[0] == '\'' || t[0] == '\xD5';
        if (!s.empty() && !apostrophe && s.back() != '\'' && s.back() != '\xD5') s += ' ';
        s.append(t, static_cast<std::size_t>(n));
    }
    return s;
}

// The introducer whose reading ends at `jeton` (the start of «que»): the
// word with trait 2339 or 2334 whose place fits its kind. A verb right
// after its subject pronoun, an object pronoun, «ne» or its auxiliary, its
// infinitive after a preposition («à exiger que»), not after a word that
// may be an article («la demande que»), past
// negative adverbs for the subjunctive only («il ne faut pas que»; «je
// n’espère pas que» admits both moods), and not «ne» without a negative
// adverb, which makes the restrictive «ne… que» («il ne veut que»); a noun
// or an adjective right after a finite «avoir» or «être» or a preposition
// («il a peur que», «il est nécessaire que», «de crainte que»); any other
// word not after an adverb («aussi bien que», «plus tôt que»), only at a
// clause's start with trait 2345 («bien que»), only after a preposition
// with trait 2338 («à moins que»). `debut` receives the introducer's first
// token.
Requis IntroducteurAvant(Analex& analex, int32_t jeton, int32_t& debut)
{
    bool negation = false;
    for (int pas = 0; pas < 3 && jeton > 0; ++pas) {
        Liste* avant = analex.DonneMotsParFin(jeton);
        Requis requis = Requis::kAucun;
        ExisteDans(avant, [&](Mot* m) {
            if (!EstEcrite(m) || m->DonneDebut() >= jeton) return false;
            const bool subjonctif = m->ATrait(kTraitSubjonctif);
            const bool indicatif = m->ATrait(kTraitIndicatif);
            if (subjonctif == indicatif) return false;
            const uint16_t c = m->DonneCategorie();
            Liste* precedent = analex.DonneMotsParFin(m->DonneDebut());
            bool place = false;
            if (m->EstFormeVerbale()) {
                // «la», «les», «l’» before it may be the article of a noun
                // («la demande que tu fais»).
                const bool article =
                    ExisteDans(precedent, [](Mot* x) { return EstEcrite(x) && x->DonneCategorie() == kDeterminant; });
                const bool ne = ExisteDans(precedent, [](Mot* x) { return EstEcrite(x) && EstNe(x); });
                // The infinitive after a preposition («à exiger que»).
                const bool infinitif = (m->DonneModes() & kModeInfinitif) != 0 &&
                                       ExisteDans(precedent, [](Mot* x) { return EstEcrite(x) && EstPreposition(x); });
                place = (infinitif ||
                         ExisteDans(precedent, [](Mot* x) { return EstEcrite(x) && PrecedeUnVerbeIntroducteur(x); })) &&
                        !article && (!ne || negation) && (subjonctif || !negation);
            } else if (negation) {
                place = false;
            } else if (c == kNom || c == kAdjectif) {
                place = ExisteDans(precedent,
                                   [](Mot* x) { return EstEcrite(x) && (EstAvoirOuEtreFini(x) || EstPreposition(x)); });
            } else if (m->ATrait(kTraitApresPreposition)) {
                place = ExisteDans(precedent, [](Mot* x) { return EstEcrite(x) && EstPreposition(x); });
            } else if (m->ATrait(kTraitDebutDeProposition)) {
                place = precedent == nullptr || precedent->Debut == nullptr ||
                        !ExisteDans(precedent, [](Mot* x) { return !OuvreUneProposition(x); });
            } else {
                place = !ExisteDans(precedent, [](Mot* x) { return EstEcrite(x) && x->DonneCategorie() == kAdverbe; });
            }
            if (!place) return false;
            debut = m->DonneDebut();
            requis = subjonctif ? Requis::kSubjonctif : Requis::kIndicatif;
            return true;
        });
        if (requis != Requis::kAucun) return requis;
        int32_t avantNegation = -1;
        ExisteDans(avant, [&](Mot* m) {
            if (!EstEcrite(m) || !EstAdverbeNegatif(m) || m->DonneDebut() >= jeton) return false;
            avantNegation = m->DonneDebut();
            return true;
        });
        if (avantNegation < 0) return Requis::kAucun;
        negation = true;
        jeton = avantNegation;
    }
    return Requis::kAucun;
}

// The mood required of the verb whose subject starts at `jeton`: «que»
// and its introducer before it, or the «si» of condition at a clause's
// start. `debut` receives the introducer's first token, `finQue` the token
// after «que» (or «si»).
Requis RequisAvantLeSujet(Analex& analex, int32_t jeton, int32_t& debut, int32_t& finIntroducteur)
{
    Liste* avant = analex.DonneMotsParFin(jeton);
    finIntroducteur = jeton;
    int32_t debutQue = -1;
    bool si = false;
    ExisteDans(avant, [&](Mot* m) {
        if (!EstEcrite(m) || m->DonneDebut() >= jeton) return false;
        if (EstQue(m)) {
            debutQue = m->DonneDebut();
            return true;
        }
        if (m->ATrait(kTraitSiDeCondition)) {
            Liste* precedent = analex.DonneMotsParFin(m->DonneDebut());
            if (m->ATrait(kTraitDebutDeProposition) && precedent != nullptr &&
                ExisteDans(precedent, [](Mot* x) { return !OuvreUneProposition(x); }))
                return false;
            debutQue = m->DonneDebut();
            si = true;
            return true;
        }
        return false;
    });
    if (debutQue < 0) return Requis::kAucun;
    if (si) {
        debut = debutQue;
        return Requis::kImparfait;
    }
    return IntroducteurAvant(analex, debutQue, debut);
}

// The token's one character, or 0 when it is longer or has none.
char SigneDuJeton(Analex& analex, int32_t k)
{
    const char* t = analex.DonneTexteJeton(k);
    return analex.LongueurJeton(k) == 1 && t != nullptr ? t[0] : 0;
}

// The moods and tenses of the token's finite verb readings as written,
// when it has one and does not follow a word that reads only as a
// determiner, which makes it a noun («une trace»; «la», «les» may be its
// object pronoun); false otherwise. A token that also reads as a noun or a
// participle («est», «faites») is taken as the verb: the main clause's
// verb only chooses between two proposals. One that also reads as a
// pronoun is the pronoun: «cela», the simple past of «celer», is the
// subject before the main clause's verb («…, cela vous fera revenir»).
bool VerbeFini(Analex& analex, int32_t k, uint16_t& modes, uint16_t& temps)
{
    modes = 0;
    temps = 0;
    if (ExisteDans(analex.DonneMotsParDebut(k), [](Mot* m) {
            const uint16_t c = m->DonneCategorie();
            return EstEcrite(m) && c >= kPronomPremier && c <= kPronomDernier;
        }))
        return false;
    Liste* avant = analex.DonneMotsParFin(k);
    if (ExisteDans(avant, [](Mot* m) { return EstEcrite(m) && m->DonneCategorie() == kDeterminant; }) &&
        !ExisteDans(avant, [](Mot* m) {
            const uint16_t c = m->DonneCategorie();
            return EstEcrite(m) && (c == kPronomClitique || (c >= kPronomEn && c <= kPronomY));
        }))
        return false;
    ExisteDans(analex.DonneMotsParDebut(k), [&](Mot* m) {
        if (!EstEcrite(m) || !m->EstFormeVerbale() || (m->DonneModes() & kModesFinis) == 0) return false;
        modes = static_cast<uint16_t>(modes | m->DonneModes());
        temps = static_cast<uint16_t>(temps | m->DonneTemps());
        return false;
    });
    return modes != 0;
}

// The tense that the «si» of condition asks of its verb, from the verb of
// the main clause: the imperfect before a conditional («si j’avais…, je
// partirais»), the present before the indicative's present or future or
// an imperative («si vous avez des questions, lisez…», «…, il faudra…»).
// The main clause's verb is the first token that reads as a finite verb
// (VerbeFini) before «si» (`debutSi`) back to the sentence's start, else after
// the first comma that follows the clause's verb (`verbe`), up to the end
// of the sentence. Without one, or with a verb of both kinds, the
// imperfect, the tense of the hypothesis.
uint16_t TempsApresSi(Analex& analex, int32_t debutSi, int32_t verbe)
{
    const auto finDePhrase = [](char c) { return c == '.' || c == '!' || c == '?' || c == ';' || c == ':'; };
    uint16_t modes = 0;
    uint16_t temps = 0;
    bool trouve = false;
    for (int32_t k = debutSi - 1; k >= 0 && !trouve && !finDePhrase(SigneDuJeton(analex, k)); --k)
        trouve = VerbeFini(analex, k, modes, temps);
    bool virgule = false;
    for (int32_t k = verbe + 1; k < analex.DonneNbJetons() && !trouve; ++k) {
        const char signe = SigneDuJeton(analex, k);
        if (finDePhrase(signe)) break;
        if (signe == ',')
            virgule = true;
        else if (virgule)
            trouve = VerbeFini(analex, k, modes, temps);
    }
    if (!trouve || (modes & kModeConditionnel) != 0) return kTempsImparfait;
    const bool present = (modes & kModeImperatif) != 0 ||
                         ((modes & kModeIndicatif) != 0 && (temps & (kTempsPresent | kTempsFutur)) != 0 &&
                          (temps & (kTempsImparfait | kTempsPasseSimple)) == 0);
    return present ? kTempsPresent : kTempsImparfait;
}

// A subject of a determiner and a noun right before the verb at `jeton`
// («pour que le programme fonctionne»): the noun as written, of one
// number, after a determiner of that number. The determiner's start, and
// `nombre` the noun's number; -1 without one.
int32_t SujetNominalAvant(Analex& analex, int32_t jeton, uint16_t& nombre)
{
    int32_t debut = -1;
    ExisteDans(analex.DonneMotsParFin(jeton), [&](Mot* nom) {
        if (!EstEcrite(nom) || nom->DonneCategorie() != kNom || nom->DonneDebut() >= jeton) return false;
        const uint16_t n = nom->DonneNombre() & 3;
        if (n != kNombreSingulier && n != kNombrePluriel) return false;
        return ExisteDans(analex.DonneMotsParFin(nom->DonneDebut()), [&](Mot* d) {
            if (!EstEcrite(d) || d->DonneCategorie() != kDeterminant || (d->DonneNombre() & n) == 0 ||
                d->DonneDebut() >= nom->DonneDebut())
                return false;
            debut = d->DonneDebut();
            nombre = n;
            return true;
        });
    });
    return debut;
}

// The written readings' moods allow the detection: none in the mood
// required, one at least in a mood that excludes it. «qu’il chante»
// (indicative and subjunctive) says nothing.
bool ModeEcritContraire(uint16_t modes, Requis requis)
{
    switch (requis) {
        case Requis::kSubjonctif:
            return (modes & kModeSubjonctif) == 0 && (modes & (kModeIndicatif | kModeConditionnel)) != 0;
        case Requis::kIndicatif:
            return (modes & kModeSubjonctif) != 0 && (modes & (kModeIndicatif | kModeConditionnel)) == 0;
        case Requis::kImparfait:
        case Requis::kPresentApresSi:
            return (modes & kModeConditionnel) != 0 && (modes & (kModeIndicatif | kModeSubjonctif)) == 0;
        case Requis::kAucun: break;
    }
    return false;
}

void SignaleMode(Mot* variante, Requis requis, const std::string& introducteur)
{
    typContexte c;
    const ValeursDetection* v = nullptr;
    if (requis == Requis::kSubjonctif) {
        ComposeSubjonctifRequisApres(c, introducteur.c_str());
        v = &kSubjonctifRequisApres;
    } else if (requis == Requis::kIndicatif) {
        ComposeIndicatifRequisApres(c, introducteur.c_str());
        v = &kIndicatifRequisApres;
    } else if (requis == Requis::kPresentApresSi) {
        ComposePresentRequisApresSi(c);
        v = &kPresentRequisApresSi;
    } else {
        ComposeImparfaitRequisApresSi(c);
        v = &kImparfaitRequisApresSi;
    }
    variante->SignaleDetectionListe0(v->type, v->gravite, v->numero, &c, v->categorie, v->drapeaux, v->extra);
}

}  // namespace

// The design: at each token, the verb readings as the text writes them
// must all be forms of one verb, one at least finite, none in the mood
// required and one in a mood that excludes it (ModeEcritContraire: «qu’il
// chante», indicative and subjunctive, says nothing). Before the verb, past
// object pronouns, «en», «y» and «ne», a subject pronoun as written, of one
// person and one number (PronomSujetAvant), or a determiner and a noun of
// one number (SujetNominalAvant; a longer group says nothing: its end is
// not known here). Right before the subject, «que» or
// «qu’» and its introducer (IntroducteurAvant), or a «si» of condition at
// a clause's start. Then the written verb is conjugated by the lexicon in
// the mood required, for the subject's person and number: the present of
// the subjunctive or of the indicative, after «si» the imperfect or the
// present, as the main clause's verb asks (TempsApresSi); a form
// the lexicon does not give, or the written one, says nothing. The variant
// of that form (a copy of the written reading, Analex::
// AjouteVarianteMorpho) gets the detection and the mark of a form that the
// words before vouch for; the written readings, verbs and others, are set
// aside. Refused: no subject of those kinds, any other word between, an
// introducer out of its place, readings of two verbs.
void RetientModesRequis(Analex& analex)
{
    const int32_t nb = analex.DonneNbJetons();
    const int32_t premier = analex.DonnePremierJeton() > 0 ? analex.DonnePremierJeton() : 0;
    const int32_t fin = analex.DonneFinJetons() > 0 && analex.DonneFinJetons() <= nb ? analex.DonneFinJetons() : nb;
    std::vector<Mot*> ecrites;
    // The introducer, «que» and the subject may lie before the range (a
    // recovery reads a few tokens around a break again).
    for (int32_t t = premier > 2 ? premier : 2; t < fin; ++t) {
        ecrites.clear();
        Liste* liste = analex.DonneMotsParDebut(t);
        Mot* verbe = nullptr;
        uint16_t modes = 0;
        bool refus = false;
        std::string infinitif;
        for (Cellule* c = liste != nullptr ? liste->Debut : nullptr; c != nullptr && !refus; c = c->suivant) {
            Mot* m = static_cast<Mot*>(c->donnee);
            if (m == nullptr || !m->EstRetenu() || !EstEcrite(m)) continue;
            ecrites.push_back(m);
            if (!m->EstFormeVerbale()) continue;
            const std::string i = Infinitif(m);
            if (i.empty() || (!infinitif.empty() && i != infinitif)) refus = true;
            infinitif = i;
            modes = static_cast<uint16_t>(modes | m->DonneModes());
            if ((m->DonneModes() & kModesAvecSujet) != 0 && (verbe == nullptr || m->DonneCategorie() == kVerbe))
                verbe = m;
        }
        if (refus || verbe == nullptr) continue;
        uint16_t personne = 0;
        uint16_t nombre = 0;
        int32_t debutSujet = -1;
        // «y» also reads as a subject pronoun (the familiar «y a»); before
        // the verb it is the pronoun «y» («qu’ils y vont»), and the subject
        // stands before it.
        if (const Mot* sujet = PronomSujetAvant(analex, t, [](const Mot* m) {
                const char* f = m->DonneFormeTexte(nullptr, 0);
                return EstEcrite(m) && !(f != nullptr && (f[0] == 'y' || f[0] == 'Y') && f[1] == 0);
            })) {
            personne = sujet->DonnePersonnesCourantes() & 7;
            nombre = sujet->DonneNombreCourant() & 3;
            debutSujet = sujet->DonneDebut();
        } else {
            personne = 4;
            debutSujet = SujetNominalAvant(analex, t, nombre);
        }
        if (debutSujet < 0 || (personne != 1 && personne != 2 && personne != 4) ||
            (nombre != kNombreSingulier && nombre != kNombrePluriel))
            continue;
        int32_t debut = -1;
        int32_t finIntroducteur = -1;
        const Requis requis = RequisAvantLeSujet(analex, debutSujet, debut, finIntroducteur);
        if (requis == Requis::kAucun || !ModeEcritContraire(modes, requis)) continue;
        const uint16_t mode = requis == Requis::kSubjonctif ? kModeSubjonctif : kModeIndicatif;
        const uint16_t temps = requis == Requis::kImparfait ? TempsApresSi(analex, debut, t) : uint16_t{kTempsPresent};
        char forme[Mot::kTailleTamponTexte] = {};
        int32_t n = 0;
        verbe->DonneFormeConjuguee(forme, &n, mode, temps, personne, 0, nombre, -1, 0);
        if (n <= 0 || n >= static_cast<int32_t>(sizeof forme)) continue;
        forme[n] = 0;
        const char* ecrite = verbe->DonneForme();
        if (ecrite != nullptr && std::strcmp(ecrite, forme) == 0) continue;
        Mot* variante = analex.AjouteVarianteMorpho(verbe, forme, forme, n, verbe->DonneCategorie(), mode, temps,
                                                    personne, verbe->DonneGenreCourant(), nombre, 1, 100);
        if (variante == nullptr) continue;
        SignaleMode(variante, requis == Requis::kImparfait && temps == kTempsPresent ? Requis::kPresentApresSi : requis,
                    TexteDesJetons(analex, debut, finIntroducteur));
        variante->MetsFormeGouvernee(true);
        // The written readings, the variants of the confusable forms'
        // pass in another mood, and the readings that take the written
        // form for a faulty form of another verb («écririez», of «écrier»,
        // which would be «écrieriez»), are set aside.
        for (Mot* m : ecrites) analex.EcarteLecture(m, 1);
        for (Cellule* c = liste != nullptr ? liste->Debut : nullptr; c != nullptr; c = c->suivant) {
            Mot* m = static_cast<Mot*>(c->donnee);
            if (m == nullptr || m == variante || !m->EstRetenu() || !m->EstFormeVerbale()) continue;
            const uint8_t niveau = m->DonneNiveau();
            if ((niveau >= 1 && niveau <= 4 && (m->DonneModes() & mode) == 0) ||
                (!EstEcrite(m) && m->DonneFin() == verbe->DonneFin() && Infinitif(m) != infinitif))
                analex.EcarteLecture(m, 1);
        }
    }
}
