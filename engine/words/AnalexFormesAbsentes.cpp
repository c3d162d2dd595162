// A conjugated form that the lexicon lacks, read as the form of the same
// verb, person and tense: «vous faisez» as «faites», «ils prendent» as
// «prennent», «il envoit» as «envoie».
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "base/bytes/ComparaisonsPliees.h"
#include "base/bytes/LitteralMacRoman.h"
#include "base/containers/Liste.h"
#include "base/containers/Tas.h"
#include "engine/lexicon/FormesVerbales.h"
#include "engine/words/Analex.h"
#include "engine/words/CellulePhrase.h"
#include "engine/words/FormesFautives.h"
#include "engine/words/Mot.h"
#include "engine/words/TableTerminaisonsVerbales.h"

namespace {

// The longest token taken: past it, no form of the lexicon is that long.
constexpr int32_t kLongueurMaxForme = 60;

// An ending of a finite form as writers regularise it: the mood, tense,
// persons (1 first, 2 second, 4 third) and number it tells.
struct TerminaisonConjuguee {
    const char* texte;  // Mac Roman
    uint8_t mode;
    uint8_t temps;
    uint8_t personnes;
    uint8_t nombre;
};

constexpr uint8_t kInd = kModeIndicatif;
constexpr uint8_t kCond = kModeConditionnel;
constexpr uint8_t kSing = kNombreSingulier;
constexpr uint8_t kPlur = kNombrePluriel;

// In the order they are tried; the first that leads to one form wins. The
// conditional and the future before the imperfect and the present, whose
// endings end theirs; the present before the simple past. Endings as short
// and as common as «a» are left out: too many words of other kinds end so.
const TerminaisonConjuguee kTerminaisons[] = {
    {"raient", kCond, kTempsPresent, 4, kPlur},   {"aient", kInd, kTempsImparfait, 4, kPlur},
    {"rions", kCond, kTempsPresent, 1, kPlur},    {"riez", kCond, kTempsPresent, 2, kPlur},
    {"rais", kCond, kTempsPresent, 3, kSing},     {"rait", kCond, kTempsPresent, 4, kSing},
    {"rons", kInd, kTempsFutur, 1, kPlur},        {"ront", kInd, kTempsFutur, 4, kPlur},
    {"rez", kInd, kTempsFutur, 2, kPlur},         {"rai", kInd, kTempsFutur, 1, kSing},
    {"ras", kInd, kTempsFutur, 2, kSing},         {"ions", kInd, kTempsImparfait, 1, kPlur},
    {"iez", kInd, kTempsImparfait, 2, kPlur},     {"ais", kInd, kTempsImparfait, 3, kSing},
    {"ait", kInd, kTempsImparfait, 4, kSing},     {"ons", kInd, kTempsPresent, 1, kPlur},
    {"ez", kInd, kTempsPresent, 2, kPlur},        {"ent", kInd, kTempsPresent, 4, kPlur},
    {"es", kInd, kTempsPresent, 2, kSing},        {"e", kInd, kTempsPresent, 5, kSing},
    {"s", kInd, kTempsPresent, 3, kSing},         {"x", kInd, kTempsPresent, 3, kSing},
    {"t", kInd, kTempsPresent, 4, kSing},         {"d", kInd, kTempsPresent, 4, kSing},
    {"irent", kInd, kTempsPasseSimple, 4, kPlur}, {"urent", kInd, kTempsPasseSimple, 4, kPlur},
    {"it", kInd, kTempsPasseSimple, 4, kSing},    {"is", kInd, kTempsPasseSimple, 3, kSing},
};

// The endings that, put after the stem, give a form of the lexicon's verb:
// its infinitive, its present and imperfect, its present participle.
const char* const kSondes[] = {"ons", "ez", "ent", "ais", "ait", "ant", "s", "e", "t", "re", "ir", "oir", "er"};

// A stem of three letters at least: shorter ones lead to verbs by chance
// («tres», «très» without its accent, to «traire»).
constexpr int32_t kStemeMin = 3;

bool EstMinuscules(const char* texte, int32_t longueur)
{
    for (int32_t i = 0; i < longueur; ++i) {
        const auto c = static_cast<unsigned char>(texte[i]);
        if (!((c >= 'a' && c <= 'z') || c >= 0x80)) return false;
    }
    return true;
}

// A form of a verb for a person and tense, and the verb's infinitive.
// A form of a verb for a person and tense, the verb's infinitive, and a
// copy of the reading of the verb that the stem found.
struct FormeProposee {
    std::string forme;
    std::string infinitif;
    Mot* verbe;
};

}  // namespace

// The recognition: the token (a word of lowercase letters that no reading of
// the lexicon covers) is cut into stem + ending for each ending of
// kTerminaisons it ends with (a stem of three letters at least). The ending
// tells the mood, tense, persons and number; the subject pronoun before the
// token (PronomSujetAvant), when there is one, tells the person and number
// instead. The stem tells the verb: stem + each ending of kSondes is looked
// up, and every exact reading that is a verb form names its infinitive.
// Each verb found is conjugated by the lexicon (Mot::DonneFormeConjuguee)
// in that mood, tense, person and number; without a subject, an ending of
// several persons takes the third when it has it (a noun subject), else
// the forms of its persons must agree. The ending is admitted when every
// verb it leads to gives one and the same form, other than the token; the
// first ending admitted gives the token the readings of that form (of those
// verbs, in that mood and tense), each with the message of a form the verb
// does not have. Refused: a token with a reading of the lexicon, with
// capitals (but for the first word), a stem that leads to no verb, or to
// verbs whose forms differ.
void Analex::EssaieFormeConjugueeAbsente()
{
    if (!EstEnEtatPhrase() || mesDrapeauxPasse[0]) return;
    const int32_t t = monInfo.maPosJeton;
    const int32_t longueur = LongueurJeton(t);
    if (longueur < kStemeMin + 1 || longueur > kLongueurMaxForme) return;
    const uint8_t casse = DonneCasseJeton(t);
    if (casse != 1 && !(casse == 2 && t == 0)) return;
    const char* plie = monInfo.maChaineDebut + maCellule->mesJetons[t].debutCopie;
    if (!EstMinuscules(plie, longueur)) return;

    // The copies live as long as the sentence: the work heap that the
    // lookups below use is emptied between them.
    Tas* tasPhrase = monTasPhrase != nullptr ? monTasPhrase : monTasCourant;
    const Mot* sujet = PronomSujetAvant(*this, t, nullptr);
    const uint16_t personnesSujet = sujet != nullptr ? sujet->DonnePersonnesCourantes() & 7 : 0;
    const uint16_t nombreSujet = sujet != nullptr ? sujet->DonneNombreCourant() & 3 : 0;
    const bool sujetSur = (personnesSujet == 1 || personnesSujet == 2 || personnesSujet == 4) &&
                          (nombreSujet == kSing || nombreSujet == kPlur);

    for (const TerminaisonConjuguee& e : kTerminaisons) {
        const auto lt = static_cast<int32_t>(std::strlen(e.texte));
        const int32_t steme = longueur - lt;
        if (steme < kStemeMin || std::memcmp(plie + steme, e.texte, static_cast<std::size_t>(lt)) != 0) continue;
        uint16_t personnes = e.personnes;
        uint16_t nombre = e.nombre;
        if (sujetSur) {
            personnes = personnesSujet;
            nombre = nombreSujet;
        } else if ((personnes & 4) != 0) {
            personnes = 4;
        }
        std::vector<FormeProposee> proposees;
        bool desaccord = false;
        for (const char* sonde : kSondes) {
            const auto ls = static_cast<int32_t>(std::strlen(sonde));
            char forme[kLongueurMaxForme + 8];
            std::memcpy(forme, plie, static_cast<std::size_t>(steme));
            std::memcpy(forme + steme, sonde, static_cast<std::size_t>(ls));
            forme[steme + ls] = 0;
            Liste* lectures =
                AnalyseForme(forme, steme + ls, false, false, true, true, false, false, 10, monTasPhrase, nullptr, 0);
            for (Cellule* c = lectures != nullptr ? lectures->Debut : nullptr; c != nullptr && !desaccord;
                 c = c->suivant) {
                Mot* m = static_cast<Mot*>(c->donnee);
                if (m == nullptr || !m->EstRetenu() || m->DonneEcart() != 0 || m->ADrapeauAnalyse1() ||
                    !m->EstFormeVerbale())
                    continue;
                char tampon[Mot::kTailleTamponTexte] = {};
                const char* infinitif = m->DonneInfinitif(tampon);
                if (infinitif == nullptr || infinitif[0] == 0) continue;
                std::string voulue;
                for (uint16_t p = 1; p <= 4; p = static_cast<uint16_t>(p << 1)) {
                    if ((personnes & p) == 0) continue;
                    char conjuguee[Mot::kTailleTamponTexte] = {};
                    int32_t n = 0;
                    m->DonneFormeConjuguee(conjuguee, &n, e.mode, e.temps, p, 0, nombre, -1, 0);
                    const std::string f(conjuguee, static_cast<std::size_t>(n > 0 ? n : 0));
                    if (f.empty() || (!voulue.empty() && f != voulue)) {
                        voulue.clear();
                        desaccord = true;
                        break;
                    }
                    voulue = f;
                }
                if (desaccord) break;
                if (EgalPlies(voulue.data(), static_cast<int32_t>(voulue.size()), plie, longueur)) {
                    desaccord = true;
                    break;
                }
                if (!proposees.empty() && proposees.front().forme != voulue) {
                    desaccord = true;
                    break;
                }
                bool nouveau = true;
                for (const FormeProposee& p : proposees) nouveau = nouveau && p.infinitif != infinitif;
                if (nouveau)
                    proposees.push_back({voulue, infinitif, m->CopieDans(false, tasPhrase, this, false, false)});
            }
            if (desaccord) break;
        }
        if (desaccord || proposees.empty()) continue;

        // The readings of the form found, of those verbs, in that mood and
        // tense, for that person and number; when the lexicon gives none
        // for the form alone, the verb's reading the stem found, given the
        // form and that morphology.
        const std::string& voulue = proposees.front().forme;
        int32_t fin = t + 1;
        if (fin < monNbJetons && LongueurJeton(fin) <= 0) ++fin;
        char ecrit[kLongueurMaxForme + 1];
        std::memcpy(ecrit, DonneTexteJeton(t), static_cast<std::size_t>(longueur));
        ecrit[longueur] = 0;
        Liste* lectures = AnalyseForme(voulue.data(), static_cast<int32_t>(voulue.size()), false, false, true, true,
                                       false, false, 10, monTasPhrase, nullptr, 0);
        std::vector<Mot*> gardees;
        for (Cellule* c = lectures != nullptr ? lectures->Debut : nullptr; c != nullptr; c = c->suivant) {
            Mot* m = static_cast<Mot*>(c->donnee);
            if (m == nullptr || !m->EstRetenu() || m->DonneEcart() != 0 || !m->EstFormeVerbale()) continue;
            if ((m->DonneModes() & e.mode) == 0 || (m->DonneTemps() & e.temps) == 0 ||
                (m->DonnePersonnes() & personnes) == 0 || (m->DonneNombre() & nombre) == 0)
                continue;
            char tampon[Mot::kTailleTamponTexte] = {};
            const char* infinitif = m->DonneInfinitif(tampon);
            bool verbe = false;
            for (const FormeProposee& p : proposees)
                verbe = verbe || (infinitif != nullptr && p.infinitif == infinitif);
            if (verbe) gardees.push_back(m);
        }
        if (gardees.empty()) {
            for (const FormeProposee& p : proposees) {
                if (p.verbe == nullptr) continue;
                const char* f = tasPhrase != nullptr ? tasPhrase->CopieChaine(voulue.data(), voulue.size()) : nullptr;
                if (f == nullptr) continue;
                const auto n = static_cast<int32_t>(voulue.size());
                p.verbe->MetsFormes(f, f, n);
                p.verbe->MetsFormesInitiales(f, f, n);
                p.verbe->MetsMorphoVerbe(e.mode, e.temps, personnes, p.verbe->DonneGenreCourant(), nombre);
                gardees.push_back(p.verbe);
            }
        }
        bool place = false;
        for (Mot* m : gardees)
            if (AjouteLectureSurJetons(m, t, fin, t, nullptr)) {
                SignaleFormeVerbaleAbsente(m, ecrit);
                place = true;
            }
        if (place) return;
    }
}
