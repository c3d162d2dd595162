/*
 * Adds, beside the written readings of a verb form, variants for the forms it is confused with
 * (infinitive, participle, «-ez» form, imperative and so on), and puts a detection on them. The
 * pass walks the token range and hands the readings of a position to VerifieLecture, which sends
 * category 205 to VerifieParticipe and category 151 to VerifieVerbe. Both work through an Examen,
 * which ties the reading to its lexical form and makes the variant; the message context is then
 * composed, and Signale attaches the detection. Written readings are not removed here. One memo
 * serves the whole pass and is lent to the searches among neighbouring words.
 */
#include "engine/predicates/FormesVerbalesConfondues.h"

#include <cstring>
#include <vector>

#include "base/containers/Cellule.h"
#include "base/containers/Liste.h"
#include "engine/predicates/mots/FormesConfondues.h"
#include "engine/predicates/mots/MembresMots.h"
#include "engine/predicates/mots/RecherchesMots.h"
#include "engine/words/Analex.h"
#include "engine/words/Mot.h"
#include "engine/words/NomsLexies.h"
#include "engine/words/contexte/CodesMessage.h"
#include "engine/words/contexte/typContexte.h"
#include "engine/words/donnees/MessagesFormesVerbalesConfondues.h"

// The operations of the analyser and of the word under their names here:
// Analex::AjouteLectureVariante is Analex::AjouteVarianteMorpho,
// Analex::SepareNomAdjectif Analex::AjouteGentile, Analex::AjouteLecture
// Analex::AjouteMot; the origin code of a reading is Mot::DonneNiveau, its
// form code Mot::DonneRang; Mot::DupliqueDansTas is Mot::CopieDans,
// Mot::DonneFormeLexicale Mot::DonneFormeTexte, Mot::ConjugueForme
// Mot::DonneFormeConjuguee (its typography code Mot::DonneVarianteDemandee),
// Mot::EstSansTrait2659NiLexie104 Mot::ExclutTrait2659EtLexie104,
// Mot::EstVerbeAImparfaitEnYiOuLli Mot::AFinaleVerbeParticuliere,
// Mot::EffaceIndicateurs Mot::MetsIndicateurs with false,
// Mot::EstEnDebutDePhrase Mot::SuitDebutOuMarque.

namespace {

// One variant: its category, moods, tenses, persons, gender, number, form
// code and weight percentage.
struct Variante {
    // Variants are written as positional lists, so the order of the fields is part of every table
    // below. Moods, tenses and persons are bit masks: moods 9 is 1 + 8 (indicative and
    // imperative), persons 7 is 1 + 2 + 4. Number 1 is the singular, 2 the plural, 3 both.
    uint16_t categorie, modes, temps, personnes, genre, nombre;
    uint8_t code;
    uint32_t pourcent;
};

// What one reading is examined with: the pass's analyser and memo, the
// reading and its lexical form.
struct Examen {
    // Nothing here is owned: an Examen lives for the examination of one reading, and f must stay
    // valid that long. n counts bytes, not letters.
    Analex& analex;
    MemoFormesConfondues& memo;
    Mot* r;
    const char* f;
    std::size_t n;

    bool FinitPar(const char* fin) const
    {
        const std::size_t k = std::strlen(fin);
        // The length is tested first, so a form shorter than the ending is refused before memcmp
        // could read ahead of its start.
        return n >= k && std::memcmp(f + n - k, fin, k) == 0;
    }
    bool FinitParUnDe(std::initializer_list<const char*> fins) const
    {
        for (const char* fin : fins)
            if (FinitPar(fin)) return true;
        return false;
    }

    // The variant of the reading, in the form given (the lexical form when
    // none is), added to the sentence's readings; null when it could not be
    // made.
    Mot* Ajoute(const Variante& v, const char* forme = nullptr, std::size_t longueur = 0) const
    {
        // With no form given, any length passed is replaced too; a caller that gives a form must
        // give its length, since the default is 0.
        if (forme == nullptr) {
            forme = f;
            longueur = n;
        }
        return analex.AjouteVarianteMorpho(r, forme, forme, static_cast<int32_t>(longueur), v.categorie, v.modes,
                                           v.temps, v.personnes, v.genre, v.nombre, v.code, v.pourcent);
    }

    // A copy of a reading with another category, added.
    void AjouteCopie(Mot* source, uint16_t categorie) const
    {
        // Accepts null, so the result of a failed creation can be passed on. The copy goes to the
        // sentence's heap when there is one, otherwise to the current heap.
        if (source == nullptr) return;
        Mot* copie = source->CopieDans(
            true, analex.DonneTasPhrase() != nullptr ? analex.DonneTasPhrase() : analex.DonneTasCourant(), &analex,
            false, false);
        if (copie == nullptr) return;
        // The category is changed before the copy is added, so it never stands among the readings
        // with the category of its source.
        copie->MetsCategorie(categorie);
        analex.AjouteMot(copie);
    }

    // The participle variant of a verb and, for a verb whose participle
    // agrees (not «aller», no trait 2659), its copy of category 208.
    Mot* AjouteParticipe(const Variante& v) const
    {
        Mot* participe = Ajoute(v);
        // The copy is made before the caller signals, and the detection is then put on the
        // returned participle, not on the copy of category 208.
        if (participe != nullptr && r->ExclutTrait2659EtLexie104()) AjouteCopie(participe, 208);
        return participe;
    }
};

void Signale(Mot* variante, const ValeursDetection& v, typContexte& c)
{
    // A variant that could not be made is skipped here, which lets the callers chain creation,
    // composition and signalling without testing for null.
    if (variante != nullptr)
        variante->SignaleDetectionListe0(v.type, v.gravite, v.numero, &c, v.categorie, v.drapeaux, v.extra);
}

bool EstCategorie69(Mot* candidat, void*)
{
    return candidat->EstCategorie(69, false);
}

bool EstLexie618(Mot* candidat, void*)
{
    return candidat->EstLexie(618);
}

bool EstCategorie21AvecTrait1042Rappel(Mot* candidat, void*)
{
    return EstCategorie21AvecTrait1042(candidat);
}

// The cast is unchecked: whoever passes this callback to a search must give the address of a
// MemoFormesConfondues as its memo, never null.
bool EstImperatifRappel(Mot* candidat, void* memo)
{
    return EstImperatifPluriel2eOuLexie365AvecMemo(candidat, *static_cast<MemoFormesConfondues*>(memo));
}

bool EstAuxiliaireOuListeLexie255Rappel(Mot* candidat, Mot* reference, void*)
{
    return EstAuxiliaireOuListeLexie255(candidat, reference);
}

bool EstConnue(const Mot* mot, std::initializer_list<uint16_t> lexies)
{
    for (uint16_t l : lexies)
        if (mot->EstLexie(l)) return true;
    return false;
}

// The readings of category 205.
void VerifieParticipe(const Examen& x)
{
    Mot* r = x.r;
    if (EstConnue(r, {185, 361, 788, 860})) return;
    typContexte c;
    // The literals are cut after \x8E because a hexadecimal escape takes in every hexadecimal
    // digit that follows, and «e» is one; «s» is not, so "\x8Es" can stay whole.
    if (x.n > 2 && x.FinitParUnDe({"\x8E", "\x8Es",
                                   "\x8E"
                                   "e",
                                   "\x8E"
                                   "es"})) {
        Mot* infinitif = x.Ajoute({151, 16, 1, 7, 0, 3, 1, 75});
        ComposeInfinitifPourParticipe(c);
        Signale(infinitif, kInfinitifPourParticipe, c);
        // The infinitive is proposed without condition, but the «-ez» form needs a sign of its
        // subject: a possible second person plural subject before, or a possible subject pronoun
        // after. It also starts with less weight, 65 against 75.
        if (r->ChercheMotPrecedent(
                [](Mot* m, void* memo) {
                    return EstSujetDeuxiemePersonnePlurielAvecMemo(m, *static_cast<MemoFormesConfondues*>(memo));
                },
                &x.memo) != nullptr ||
            r->ChercheMotSuivant(&Rappel<&EstPronomPersonnelSujetPossible>, nullptr) != nullptr) {
            Mot* ez = x.Ajoute({151, 9, 1, 2, 0, 2, 6, 65});
            ComposeDeuxiemePluriellePourParticipe(c);
            Signale(ez, kDeuxiemePluriellePourParticipe, c);
        }
        return;
    }
    // The minimum lengths leave at least one byte before the ending. «finie» passes by «ie» and
    // «lu» by «u»; «finis» matches none of these endings and goes on to the trait 1371 test.
    const bool finale = (x.n >= 4 && x.FinitParUnDe({"ies", "ues"})) || (x.n >= 3 && x.FinitParUnDe({"ue", "ie"})) ||
                        (x.n >= 2 && x.FinitParUnDe({"i", "u"}));
    // An auxiliary found before the word confirms the participle («il a fini»), so no finite form
    // is proposed then.
    if (finale && !EstConnue(r, {1104, 339, 180, 219, 333, 553, 354, 557, 614, 1036, 430, 179, 940, 968, 361}) &&
        !r->ATrait(2108) &&
        x.analex.ChercheMotPrecedentRelatif(r, r, &EstAuxiliaireOuListeLexie255Rappel, nullptr, false) == nullptr) {
        std::vector<Variante> variantes;
        if (EstConnue(r, {1033, 889, 644}))
            variantes = {{151, 9, 1, 3, 0, 1, 7, 75}};
        else if (r->DonneClasseConjugaison() == 3)
            variantes = {{151, 8, 1, 2, 0, 1, 8, 65}, {151, 1, 1, 4, 0, 1, 8, 75}};
        else
            variantes = {{151, 1, 8, 4, 0, 1, 9, 75}};
        Mot* derniere = nullptr;
        for (const Variante& v : variantes) {
            derniere = x.Ajoute(v);
            ComposeParticipeEtFormeVerbale(c, r, kReferenceMotDetection);
            Signale(derniere, kParticipeEtFormeVerbale, c);
        }
        // For «avoir» the last variant is lowered by a further 50 percent, on top of the
        // percentage it was made with.
        if (derniere != nullptr && derniere->EstLexie(lexie::avoir)) derniere->AppliquePourcentagePoids(50);
        return;
    }
    if (r->ATrait(1371) && r->DonneGenre() == 1 && r->DonneNombre() == 2) {
        Mot* conjuguee = x.Ajoute({151, 9, 1, 2, 0, 1, 10, 75});
        ComposeParticipePlurielEtFormeConjuguee(c);
        Signale(conjuguee, kParticipePlurielEtFormeConjuguee, c);
    }
}

// The readings of category 151.
void VerifieVerbe(const Examen& x)
{
    Mot* r = x.r;
    const uint16_t m = r->DonneModes();
    const uint16_t t = r->DonneTemps();
    const uint16_t p = r->DonnePersonnes();
    const uint16_t nombre = r->DonneNombre();
    typContexte c;
    if ((m & 16) != 0) {
        // «terminer» gets both «terminez» at 75 and «terminé» at 85. An infinitive with neither
        // this ending nor «mettre» leaves without a variant.
        if (x.n > 3 && x.FinitPar("er")) {
            Mot* ez = x.Ajoute({151, 9, 1, 2, 0, 2, 6, 75});
            ComposeDeuxiemePluriellePourInfinitif(c);
            Signale(ez, kDeuxiemePluriellePourInfinitif, c);
            Mot* participe = x.AjouteParticipe({205, 64, 0, 0, 1, 1, 3, 85});
            ComposeParticipePourInfinitif(c);
            Signale(participe, kParticipePourInfinitif, c);
        } else if (x.FinitPar("mettre")) {
            // Moods 3 joins indicative and subjunctive, whose third person plural present is the
            // same form: «permettre» gives «permettent». The next case makes the opposite move,
            // from the subjunctive to the infinitive.
            Mot* conjuguee = x.Ajoute({151, 3, 1, 4, 0, 2, 11, 50});
            ComposeInfinitifEtConjugueeDe(c, r);
            Signale(conjuguee, kInfinitifEtConjugueeDe, c);
        }
        return;
    }
    if ((m & 2) != 0 && x.FinitParUnDe({"mette", "mettes", "mettent"})) {
        Mot* infinitif = x.Ajoute({151, 16, 1, 7, 0, 3, 1, 75});
        ComposeConjugueeEtInfinitifDe(c, kReferenceMotDetection);
        Signale(infinitif, kConjugueeEtInfinitifDe, c);
        return;
    }
    if (r->EstLexie(lexie::savoir) && m == 8 && nombre == 2) {
        // The person of the imperative is kept and selects the form code: 12 for p = 1 («sachons»
        // → «sachions»), 13 otherwise («sachez» → «sachiez»).
        Mot* subjonctif = x.Ajoute({151, 2, 1, p, 0, 2, static_cast<uint8_t>(p == 1 ? 12 : 13), 75});
        if (subjonctif != nullptr) subjonctif->MetsIndicateurs(32, false);
        ComposeImperatifNonRequis(c);
        Signale(subjonctif, kImperatifNonRequis, c);
        return;
    }
    const bool passeSimple = (t & 8) != 0 && !r->EstMarqueL() && x.FinitPar("t") && !r->ATrait(1377);
    const bool present = (t & 1) != 0 && x.FinitParUnDe({"c", "d", "t"}) && !EstConnue(r, {320, 285, 1166});
    if ((m & 1) != 0 && nombre == 1 && (p & 4) != 0 && !r->EstLexie(lexie::etre) &&
        r->ChercheAutreLecture(&EstCategorie69, nullptr) == nullptr && (passeSimple || present)) {
        // The two variants are independent. A reading with t = 9 (present 1 + simple past 8), as
        // «finit» can be, gets participle and imperative if it lacks mark L; with t = 1, as for
        // «rend», it gets the imperative, and the participle just for word 889.
        if (((t & 8) != 0 && !r->EstMarqueL()) || r->EstLexie(889)) {
            Mot* participe = x.AjouteParticipe({205, 64, 0, 0, 1, 1, 3, 75});
            ComposeFormeVerbaleEtParticipe(c, r, kReferenceMotDetection);
            Signale(participe, kFormeVerbaleEtParticipe, c);
        }
        if ((t & 1) != 0) {
            Mot* imperatif = x.Ajoute({151, 8, 1, 2, 0, 1, 5, 75});
            ComposeImperatifRequis(c);
            Signale(imperatif, kImperatifRequis, c);
        }
        return;
    }
    if ((r->AFinaleVerbeParticuliere() || r->ATrait(2018)) && nombre == 2 && (p == 1 || p == 2) && (m & 1) != 0 &&
        (t & 2) != 0) {
        char tampon[Mot::kTailleTamponTexte] = {};
        int32_t longueur = 0;
        // The imperative is conjugated from the verb rather than cut out of the written form,
        // keeping person and typography. The buffer must outlive the call to Ajoute, as the
        // returned pointer may lie in it; an empty result or one that would fill the buffer is
        // dropped.
        const char* forme = r->DonneFormeConjuguee(tampon, &longueur, 8, 1, p, 0, 2, -1, r->DonneVarianteDemandee());
        if (forme != nullptr && longueur > 0 && longueur < static_cast<int32_t>(sizeof(tampon))) {
            Mot* imperatif = x.Ajoute({151, 8, 1, p, 0, 2, static_cast<uint8_t>(p == 1 ? 14 : 15), 75}, forme,
                                      static_cast<std::size_t>(longueur));
            ComposeImperatifSansI(c, r);
            Signale(imperatif, kImperatifSansI, c);
        }
        return;
    }
    if ((m & 1) != 0 && nombre == 2 && t == 1 && p == 2 && r->EstVerbeCode271()) {
        Mot* infinitif = x.Ajoute({151, 16, 1, 7, 0, 3, 1, 75});
        // With neither of the two words sought before it, the infinitive loses some more weight
        // (85 percent).
        if (infinitif != nullptr && r->ChercheMotPrecedent(&EstCategorie21AvecTrait1042Rappel, nullptr) == nullptr &&
            r->ChercheMotPrecedent(&EstImperatifRappel, &x.memo) == nullptr)
            infinitif->AppliquePourcentagePoids(85);
        ComposeInfinitifRequis(c, kReferenceMotDetection, r);
        Signale(infinitif, kInfinitifRequis, c);
        if (EstPrecedeDAuxiliaire(r)) {
            Mot* participe = x.Ajoute({205, 64, 0, 0, 1, 1, 3, 85});
            ComposeParticipeRequis(c, kReferenceMotDetection, r);
            Signale(participe, kParticipeRequis, c);
        }
        return;
    }
    if (r->EstVerbeCode271() && (m & 1) != 0 && (t & 1) != 0 && x.FinitParUnDe({"e", "es"})) {
        if (EstPrecedeDAuxiliaire(r)) {
            // The number follows the person: p = 5 («mange», first and third) gives 2 - 1 = 1,
            // singular; p = 2 («manges») gives 2 - 0 = 2, plural. The cast is needed because a
            // braced list refuses the narrowing from int.
            Mot* participe = x.Ajoute({205, 64, 0, 0, 1, static_cast<uint16_t>(2 - (p & 1)), 3, 60});
            ComposeConjugueEtParticipeAccentAigu(c);
            Signale(participe, kConjugueEtParticipeAccentAigu, c);
        }
        return;
    }
    if ((r->ATrait(1371) || r->ATrait(1372)) && (m & 1) != 0 && (t & 1) != 0 && (p & 2) != 0 && nombre == 1) {
        // «dire» followed by word 618, at the start of a sentence or after a comma, is left as
        // written: no participle is proposed.
        if (r->EstLexie(lexie::dire) && r->ChercheMotSuivant(&EstLexie618, nullptr) != nullptr &&
            (r->SuitDebutOuMarque() || r->ChercheMotPrecedent(&Rappel<&MotEstVirgule>, nullptr) != nullptr))
            return;
        Mot* participe = x.AjouteParticipe({205, 64, 0, 0, 1, static_cast<uint16_t>(2 - (p & 1)), 3, 85});
        // A verb with both traits gets the message of trait 1371.
        if (r->ATrait(1371)) {
            ComposeConjugueEnSEtParticipeEnT(c);
            Signale(participe, kConjugueEnSEtParticipeEnT, c);
        } else {
            ComposeConjugueEnSEtParticipeEnI(c);
            Signale(participe, kConjugueEnSEtParticipeEnI, c);
        }
    }
}

// The numeric value of the written digits at the start of the form.
long ValeurChiffres(const char* forme)
{
    long v = 0;
    for (const char* c = forme; c != nullptr && *c >= '0' && *c <= '9' && v < 100000000; ++c) v = v * 10 + (*c - '0');
    return v;
}

void VerifieLecture(Analex& analex, MemoFormesConfondues& memo, Mot* r)
{
    if (!r->EstRetenu()) return;
    // Readings with a nonzero origin code are passed over, except those of «avoir» and «être».
    if (r->DonneNiveau() != 0 && !r->EstLexie(lexie::avoir) && !r->EstLexie(lexie::etre)) return;
    if (r->DonneCategorie() == 67) {
        analex.AjouteGentile(r);
        return;
    }
    const char* f = r->DonneFormeTexte(nullptr, 0);
    // A missing lexical form becomes an empty one, on which the ending tests fail without a null
    // check.
    Examen x{analex, memo, r, f != nullptr ? f : "", f != nullptr ? std::strlen(f) : 0};
    const uint16_t k = r->DonneCategorie();
    // Done before the mark test below, so «avoir» and «être» get their copy (206 for a verb, 207
    // for a participle) even when the examination stops there.
    if ((k == 205 || k == 151) && (r->EstLexie(lexie::avoir) || r->EstLexie(lexie::etre)))
        x.AjouteCopie(r, k == 151 ? 206 : 207);
    if (r->AMarqueForme1() && !r->EstMarqueK()) return;
    if (k == 205)
        VerifieParticipe(x);
    else if (k == 151)
        VerifieVerbe(x);
    else if (k == 71 && ValeurChiffres(r->DonneForme()) >= 1)
        x.AjouteCopie(r, 100);
}

}  // namespace

void VerifieFormesVerbalesConfondues(Analex& analex)
{
    const int32_t nb = analex.DonneNbJetons();
    // A negative start becomes 0, and an end that is unset or beyond the token count becomes that
    // count; if the start reaches the end, the loop does nothing.
    const int32_t premier = analex.DonnePremierJeton() > 0 ? analex.DonnePremierJeton() : 0;
    const int32_t fin = analex.DonneFinJetons() > 0 && analex.DonneFinJetons() <= nb ? analex.DonneFinJetons() : nb;
    MemoFormesConfondues memo;
    std::vector<Mot*> lectures;
    for (int32_t t = premier; t < fin; ++t) {
        // The readings of the position as they are before the pass: the
        // variants it adds are not examined again.
        lectures.clear();
        // The pointers are gathered first because the examination adds readings to the analyser
        // while it runs; a position without a list is simply skipped.
        Liste* liste = analex.DonneMotsParDebut(t);
        for (Cellule* c = liste != nullptr ? liste->Debut : nullptr; c != nullptr; c = c->suivant)
            if (c->donnee != nullptr) lectures.push_back(static_cast<Mot*>(c->donnee));
        for (Mot* r : lectures) VerifieLecture(analex, memo, r);
    }
}
