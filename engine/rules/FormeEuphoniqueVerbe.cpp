/*
 * Decides whether a verb takes its euphonic form before the word that follows, records the answer
 * in flag B and, on request, reports it. VerifieFormeEuphoniqueVerbe takes the first case that
 * fits and leaves the rest untried, so the order of its tests is part of the rules. The helpers
 * share a Decision, which holds the verb and the report switch; its Fixe says whether the flag
 * changed, and most messages hang on that answer. PronomJe differs: it can also report a rare
 * inversion or an accent that goes against the settings while the flag stays as it was.
 */
#include "engine/rules/FormeEuphoniqueVerbe.h"

#include <cstdint>

#include "base/bytes/LitteralMacRoman.h"
#include "engine/predicates/mots/MembresMots.h"
#include "engine/predicates/mots/ReglagesPredicats.h"
#include "engine/rules/predicates/MembresReglesMots.h"
#include "engine/words/Mot.h"
#include "engine/words/NomsLexies.h"
#include "engine/words/contexte/typContexte.h"
#include "settings/_Reglages.h"

namespace {

// kType goes with the reports sent through Decision::Signale, and the five values below are the
// detection numbers that tell them apart.
constexpr uint16_t kType = 29;
constexpr uint16_t kRequise = 296;
constexpr uint16_t kInutile = 297;
constexpr uint16_t kSansT = 298;
constexpr uint16_t kRectifiee = 73;
constexpr uint16_t kTraditionnelle = 74;

// These are bits of DonneModes, and one reading may hold several: modes 9 is both indicative and
// imperative, so it passes the tests for either mood.
constexpr uint16_t kIndicatif = 1;
constexpr uint16_t kSubjonctif = 2;
constexpr uint16_t kImperatif = 8;

// One decision on the verb: the report is made only when the flag changes
// and the caller asked for reports.
class Decision {
public:
    Decision(Mot* verbe, bool signale) : monVerbe(verbe), monSignale(signale) {}

    // Sets or clears flag B; true when it changed.
    bool Fixe(bool b)
    {
        // The false returned here is what callers use to leave before composing a message, so a
        // verb already in the wanted state costs no text and no report.
        if (monVerbe->EstMarqueB() == b) return false;
        monVerbe->FixeMarqueB(b);
        return true;
    }
    void Signale(typContexte& c, uint16_t numero, int32_t categorie, uint8_t octet = 0)
    {
        // With reports off the message is dropped here, after Fixe has already recorded the
        // decision.
        if (monSignale) monVerbe->SignaleDetectionListe1(kType, 2, numero, &c, categorie, 1, octet);
    }
    // «La forme euphonique de V …» with the end given.
    void EffaceAvecMessage(const char* fin, int32_t categorie)
    {
        if (!Fixe(false)) return;
        typContexte c;
        c.AjouteTexte("La forme euphonique de ");
        c.AjouteMot(monVerbe, 129);
        c.AjouteTexte(fin);
        Signale(c, kInutile, categorie);
    }
    // «V ne prend un «s» à l’impératif que devant «-en» ou «-y».»
    void EffaceSImperatif(uint8_t octet, bool signale = true)
    {
        // Fixe must stay the first operand: it clears the flag even when signale is false. Testing
        // signale first would leave the «s» in place whenever the report is withheld.
        if (!Fixe(false) || !signale) return;
        typContexte c;
        c.AjouteMot(monVerbe, 129);
        c.AjouteTexte(" ne prend un «s» à l’impératif que devant «-en» ou «-y»."_mr);
        Signale(c, kInutile, 570, octet);
    }
    Mot* Verbe() const { return monVerbe; }
    bool SignaleDemande() const { return monSignale; }

private:
    Mot* monVerbe;
    bool monSignale;
};

bool AutreLectureNomOuAdjectif(const Mot* v)
{
    // Either search is enough. The verb itself is not changed; only its competing readings are
    // looked at.
    return v->ChercheAutreLecture([](Mot* m, void*) { return MotEstNom45HorsTraits1223a1227EtLexie926(m); }, nullptr) !=
               nullptr ||
           v->ChercheAutreLecture(
               [](Mot* m, void*) { return MotEstAdjectif51OuTrait1223Ou1224Ou1227OuValeur219Basse(m); }, nullptr) !=
               nullptr;
}

// 1. No pronoun after the verb, or a sign.
void SansPronom(Decision& d, bool second)
{
    Mot* v = d.Verbe();
    if ((v->DonneModes() & kImperatif) != 0) {
        // The octet passed with the report reflects the ambiguity: 0 for a plain verb, 10 when it
        // may also be a noun or an adjective, 90 when a number is also found before it. In this
        // last case the flag is cleared all the same, but the report waits for a call with second
        // set.
        uint8_t octet = 0;
        bool signale = true;
        if (AutreLectureNomOuAdjectif(v)) {
            octet = 10;
            if (v->ChercheMotPrecedent([](Mot* m, void*) { return MotEstNombre71(m); }, nullptr) != nullptr) {
                octet = 90;
                signale = second;
            }
        }
        d.EffaceSImperatif(octet, signale);
        return;
    }
    // The first person is reported under category 572, the other persons under 571.
    d.EffaceAvecMessage(" n’est pas requise ici."_mr, v->DonnePersonnes() == 1 ? 572 : 571);
}

// 2. The imperative of the second person singular in «e».
void ImperatifDeuxiemePersonne(Decision& d, Mot* p)
{
    Mot* v = d.Verbe();
    typContexte c;
    if (p->DonneCategorie() == 146 || p->EstLexie(lexie::enPreposition) || p->DonneCategorie() == 150) {
        if (p->EstLexie(lexie::enPreposition)) {
            // «en» as a preposition is not a complement of the verb, so this test precedes the one
            // on flag F and removes the «s» whatever that flag says.
            if (!d.Fixe(false)) return;
            c.AjouteMot(v, 129);
            c.AjouteTexte(" ne prend pas de «s» ici."_mr);
            d.Signale(c, kInutile, 570);
        } else if (p->EstMarqueF()) {
            // Flag F separates a pronoun attached to this verb, as in «vas-y», from the same word
            // depending on another verb. The «s» is set here and removed in the branch below.
            if (!d.Fixe(true)) return;
            c.AjouteTexte("À l’impératif, pour faire la liaison, on ajoute un «s» au verbe quand le pronom "_mr);
            c.AjouteMot(p, 129);
            c.AjouteTexte(" le suit et s’y rapporte."_mr);
            d.Signale(c, kRequise, 570);
        } else {
            if (!d.Fixe(false)) return;
            c.AjouteTexte("Le verbe ne prend pas de «s» euphonique devant "_mr);
            c.AjouteMot(p, 129);
            c.AjouteTexte(" quand ce dernier est le complément d’un autre verbe."_mr);
            d.Signale(c, kInutile, 570);
        }
        return;
    }
    // The following word calls for no «s». A verb with trait 287 that can also be read as a noun
    // is reported with octet 25, otherwise with 0.
    const bool nom = v->ATrait(287) &&
                     v->ChercheAutreLecture([](Mot* m, void*) { return MotEstNom45HorsTraits1223a1227EtLexie926(m); },
                                            nullptr) != nullptr;
    d.EffaceSImperatif(nom ? 25 : 0);
}

// 4. A third person pronoun of category 113 after the verb: the «-t-».
void PronomTroisiemePersonne(Decision& d, Mot* p)
{
    Mot* v = d.Verbe();
    // Persons are bits, the third being 4. «on» is accepted by its lexeme, whatever person and
    // number it carries.
    if ((p->DonnePersonnes() == 4 && p->DonneNombre() == 1) || p->EstLexie(lexie::on)) {
        if (!p->EstMarqueF()) {
            d.EffaceAvecMessage(" n’est jamais requise quand le pronom qui suit n’a pas de trait d’union."_mr, 571);
            return;
        }
        const uint16_t temps = v->DonneTemps();
        // The mask 1 | 4 | 8 is 13, so tense 2 gives 0 and the form is refused. A verb that is
        // only subjunctive gets past step 3 of the caller but is stopped here.
        if ((v->DonneModes() & kIndicatif) == 0 || (temps & (1 | 4 | 8)) == 0) {
            d.EffaceAvecMessage(" n’est jamais requise dans ce contexte."_mr, 571);
            return;
        }
        typContexte c;
        // A final «t» or «d» already makes the liaison: «dit-il» and «prend-il» take nothing,
        // while «aime» goes on to receive «-t-».
        if (v->FinitParTOuD()) {
            if (!d.Fixe(false)) return;
            c.AjouteTexte("Un verbe prend un «-t-» euphonique devant "_mr);
            c.AjouteMot(p, 129);
            c.AjouteTexte(" seulement s’il se termine par une autre lettre que «d» ou «t»."_mr);
            d.Signale(c, kSansT, 571);
            return;
        }
        // Fixe runs first, so the «-t-» is recorded even when the other reading of «on» silences
        // the message.
        if (!d.Fixe(true) || PronomOnAvecAutreLectureDeterminant1072(p)) return;
        c.AjouteMot(v, 129);
        c.AjouteTexte(" ne se termine ni par «d» ni par «t». Pour des raisons d’harmonie sonore, on le sépare de "_mr);
        c.AjouteMot(p, 129);
        c.AjouteTexte(" par «-t-»."_mr);
        d.Signale(c, kRequise, 571);
        return;
    }
    // Before a plural pronoun only a verb ending in «t» or «d», as in «aiment-ils», has its flag
    // cleared; with another ending the flag is left as it is.
    if (p->DonneNombre() == 2 && v->FinitParTOuD())
        d.EffaceAvecMessage(" n’est jamais requise dans ce contexte."_mr, 571);
}

// 5. «je» after a first person: the «e» becomes «é» or «è».
void PronomJe(Decision& d, Mot* p)
{
    Mot* v = d.Verbe();
    const uint16_t modes = v->DonneModes();
    const uint16_t temps = v->DonneTemps();
    if ((modes & kIndicatif) != 0) {
        if ((temps & 1) == 0) return;
        if (!v->FinitParE()) {
            // Without a final «e» there is no vowel to change, so flag B is left alone and only
            // the rarity of the inversion is reported. The report is made on the pronoun and
            // bypasses Decision::Signale, hence the explicit check of the switch.
            if (v->ATrait(1282) || !d.SignaleDemande()) return;
            typContexte c;
            c.AjouteTexte(
                "L’inversion du pronom \vGje\vg avec ce verbe est très rare; il serait préférable d’opter pour une autre formulation."_mr);
            p->SignaleDetectionListe1(12, 0, 83, &c, 530, 1, 0);
            return;
        }
    } else if (temps != 2 && !(temps == 1 && v->EstLexie(lexie::pouvoir))) {
        // Outside the indicative the tense is compared by equality, not as a mask: a reading
        // holding tenses 1 and 2 together (3) is left alone, even for «pouvoir».
        return;
    }
    const _Reglages& r = DonneReglagesPredicats();
    const uint8_t rectification = r.rectification.choixRectificationOrthographe;
    typContexte c;
    if (v->EstMarqueB()) {
        // The euphonic form is written: only its accent may go against the
        // settings. A variant already chosen is not chosen again.
        const bool variante1 = v->AVariante4096() && !v->AVariante64();
        // Each variant counts as chosen only when the other is absent; a verb with both marks
        // counts as having neither. When the setting is 2, neither branch below applies and the
        // accent stays as written.
        const bool variante2 = v->AVariante64() && !v->AVariante4096();
        if (v->EcritAvecAccentGrave() && rectification == 0 && !variante1) {
            v->MetsMarquePremiere1();
            c.AjouteMot(v, 131);
            c.AjouteTexte(
                " (avec un accent grave devant le «-je») est la graphie recommandée par les rectifications de l’orthographe. Or, vos réglages requièrent la graphie traditionnelle (avec un accent aigu)."_mr);
            d.Signale(c, kTraditionnelle, 859);
        } else if (v->EcritAvecAccentAigu() && rectification == 1 && !variante2) {
            v->MetsMarquePremiere2();
            c.AjouteTexte(
                "Les rectifications de l’orthographe recommandent d’écrire le verbe avec un accent grave devant le «-je»."_mr);
            d.Signale(c, kRectifiee, 859);
        }
        return;
    }
    // Flag B is known to be clear at this point, so this call does change it and its result need
    // not be tested.
    d.Fixe(true);
    // Setting 2 leaves the choice to choixAmbiguiteRectification: 2 with 1 gives «aimè-je»,
    // reported as 73 under category 859; 2 with 0 gives «aimé-je», reported as 296 under 572.
    const bool grave = rectification == 1 || (rectification == 2 && r.rectification.choixAmbiguiteRectification == 1);
    if (grave) {
        v->MetsMarquePremiere2();
    } else {
        v->MetsMarquePremiere1();
    }
    c.AjouteTexte("Pour des raisons d’harmonie sonore, le «e» final de "_mr);
    c.AjouteMot(v, 131);
    c.AjouteTexte(" devient ");
    c.AjouteTexte(grave ? "«è»"_mr : "«é»"_mr);
    c.AjouteTexte(" devant «-je»."_mr);
    d.Signale(c, grave ? kRectifiee : kRequise, grave ? 859 : 572);
}

}  // namespace

void VerifieFormeEuphoniqueVerbe(Mot* verbe, Mot* pronom, bool signale, bool second)
{
    if (verbe == nullptr || (verbe->DonneCategorie() != 151 && verbe->DonneCategorie() != 206)) return;
    Decision d(verbe, signale);
    // 1.
    if (pronom == nullptr || MotOuvreGroupe(pronom)) {
        // A word that opens a group is treated like no word at all: it cannot be the inverted
        // pronoun of this verb.
        SansPronom(d, second);
        return;
    }
    const uint16_t modes = verbe->DonneModes();
    // 2.
    if ((modes & kImperatif) != 0 && verbe->DonnePersonnes() == 2 && verbe->DonneNombre() == 1 &&
        (verbe->FinitParE() || verbe->EstMarqueB() || verbe->EstLexie(lexie::aller))) {
        // Besides a final «e», two cases are let in: flag B, for a verb whose euphonic form is
        // already set whatever its ending, and «aller», because «va» does not end in «e».
        ImperatifDeuxiemePersonne(d, pronom);
        return;
    }
    // 3.
    if ((modes & (kIndicatif | kSubjonctif)) == 0) {
        // Imperatives not taken by step 2 also end here: modes 8 has no bit in common with 1 | 2,
        // so an existing flag is cleared.
        d.EffaceAvecMessage(" n’est jamais requise à ce mode."_mr, 571);
        return;
    }
    // 4.
    if (pronom->DonneCategorie() == 113) {
        PronomTroisiemePersonne(d, pronom);
        return;
    }
    // 5.
    if (MotEstLexie202AvecDrapeau4(pronom)) {
        PronomJe(d, pronom);
        return;
    }
    // 6.
    if (verbe->EstMarqueB() &&
        verbe->ChercheAutreLecture([](Mot* m, void*) { return MotEstVerbeInfinitif(m); }, nullptr) == nullptr)
        d.EffaceAvecMessage(" n’est jamais requise dans ce contexte."_mr, 572);
}
