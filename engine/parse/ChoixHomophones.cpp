#include "engine/parse/ChoixHomophones.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <cstddef>
#include <string>

#include "base/containers/Cellule.h"
#include "base/containers/Liste.h"
#include "engine/parse/AppuisDetections.h"
#include "engine/parse/SArbre.h"
#include "engine/words/Mot.h"
#include "engine/words/NomsLexies.h"

namespace {

std::array<std::atomic<uint64_t>, kNbChoixHomophone> gChoix{};

constexpr uint16_t kNom = 45;
constexpr uint16_t kNomPropre = 68;
constexpr uint16_t kAdjectif = 51;
constexpr uint16_t kDeterminant = 53;
constexpr uint16_t kPronomClitique = 108;
constexpr uint16_t kPronomSujet = 113;
constexpr uint16_t kPronomEn = 146;
constexpr uint16_t kPronomY = 150;
constexpr uint16_t kPronomDemonstratif = 119;
constexpr uint16_t kVerbe = 151;
constexpr uint16_t kParticipePasse = 205;
constexpr uint16_t kAuxiliaire206 = 206;
constexpr uint16_t kAuxiliaireAvoir = 207;
constexpr uint16_t kParticipeAccorde = 208;
constexpr uint16_t kModesFinis = 1 | 2 | 4 | 8;
constexpr uint16_t kModeParticipePasse = 64;

// The readings as the text writes them of the word over [debut, fin) (the
// chart's leaves, no distance, no proposal), `fin` -1 for any end.
template <class F>
void PourLecturesEcrites(Liste* const* debuts, int nbJetons, int debut, int fin, F&& f)
{
    if (debut < 0 || debut >= nbJetons || debuts[debut] == nullptr) return;
    for (const Cellule* c = debuts[debut]->Debut; c != nullptr; c = c->suivant) {
        const auto* n = static_cast<const SArbre*>(c->donnee);
        const Mot* m = n != nullptr && n->DonneNbFils() == 0 ? n->DonneNoyau() : nullptr;
        if (m == nullptr || (fin >= 0 && m->DonneFin() != fin) || m->DonneEcart() != 0 || EstPropositionDeLecture(m))
            continue;
        f(m);
    }
}

// The readings as written of the word that ends at `fin`: the start token
// of each, found back from `fin` (a word spans few tokens).
template <class F>
void PourLecturesEcritesAvant(Liste* const* debuts, int nbJetons, int fin, F&& f)
{
    for (int debut = fin - 1; debut >= 0 && debut >= fin - 4; --debut)
        PourLecturesEcrites(debuts, nbJetons, debut, fin, f);
}

bool EstVerbeFini(const Mot* m)
{
    const uint16_t c = m->DonneCategorie();
    return (c == kVerbe || c == kAuxiliaire206 || c == kAuxiliaireAvoir) && (m->DonneModes() & kModesFinis) != 0;
}

bool EstParticipePasse(const Mot* m)
{
    const uint16_t c = m->DonneCategorie();
    return c == kParticipePasse || c == kParticipeAccorde ||
           (c == kVerbe && (m->DonneModes() & kModeParticipePasse) != 0);
}

bool EstNe(const Mot* m)
{
    const char* f = m->DonneForme();
    return f != nullptr && f[0] == 'n' && (f[1] == '\'' || f[1] == '\xD5' || (f[1] == 'e' && f[2] == 0));
}

bool EstPreposition(const Mot* m)
{
    const uint16_t c = m->DonneCategorie();
    return (c >= 4 && c <= 9) || c == 43;
}

// Whether the word before `debut` is a subject pronoun and nothing else, in
// the subject's place: no reading as written of another category, none
// glued to it by a hyphen on its left (the token before it ends with one),
// no preposition before it.
bool SujetPronomAvant(Liste* const* debuts, int nbJetons, int debut)
{
    bool pronom = false;
    bool autre = false;
    int debutPronom = -1;
    PourLecturesEcritesAvant(debuts, nbJetons, debut, [&](const Mot* m) {
        if (m->DonneCategorie() == kPronomSujet) {
            pronom = true;
            debutPronom = m->DonneDebut();
        } else {
            autre = true;
        }
    });
    if (!pronom || autre) return false;
    bool refuse = false;
    PourLecturesEcritesAvant(debuts, nbJetons, debutPronom, [&](const Mot* m) {
        const char* f = m->DonneForme();
        const std::size_t n = f != nullptr ? std::char_traits<char>::length(f) : 0;
        if (EstPreposition(m) || (n > 0 && f[n - 1] == '-')) refuse = true;
    });
    return !refuse;
}

// The start of the clitics «y», «en» and the negation «ne» that stand right
// before `debut` (`debut` when none), at most three; `y` tells whether «y»
// is one of them.
int DebutAvantClitiques(Liste* const* debuts, int nbJetons, int debut, bool* y)
{
    int d = debut;
    for (int pas = 0; pas < 3; ++pas) {
        int debutMot = -1;
        bool estY = false;
        PourLecturesEcritesAvant(debuts, nbJetons, d, [&](const Mot* m) {
            const uint16_t c = m->DonneCategorie();
            if (c == kPronomY || c == kPronomEn || EstNe(m)) {
                debutMot = m->DonneDebut();
                estY = estY || c == kPronomY;
            }
        });
        if (debutMot < 0) break;
        *y = *y || estY;
        d = debutMot;
    }
    return d;
}

// Whether the word before `debut` is a noun as the text writes it (a
// noun or a proper noun among its readings, no verb nor preposition) that
// can be the subject: its group (the noun, a determiner before it) follows
// no verb, participle nor preposition, whose complement it would be
// («… étendent cette invariabilité à laissé» names the word cited, not an
// action of the noun's).
bool NomSujetAvant(Liste* const* debuts, int nbJetons, int debut)
{
    bool nom = false;
    bool autre = false;
    int debutNom = -1;
    PourLecturesEcritesAvant(debuts, nbJetons, debut, [&](const Mot* m) {
        const uint16_t c = m->DonneCategorie();
        if (c == kNom || c == kNomPropre) {
            nom = true;
            debutNom = std::max(debutNom, m->DonneDebut());
        } else if (EstPreposition(m) || c == kVerbe || EstParticipePasse(m)) {
            autre = true;
        }
    });
    if (!nom || autre || debutNom < 0) return false;
    int debutGroupe = debutNom;
    PourLecturesEcritesAvant(debuts, nbJetons, debutNom, [&](const Mot* m) {
        if (m->DonneCategorie() == kDeterminant) debutGroupe = std::min(debutGroupe, m->DonneDebut());
    });
    bool complement = false;
    PourLecturesEcritesAvant(debuts, nbJetons, debutGroupe, [&](const Mot* m) {
        if (EstPreposition(m) || m->DonneCategorie() == kVerbe || EstParticipePasse(m)) complement = true;
    });
    return !complement;
}

// Whether the word from `debut` is a past participle and nothing else as
// the text writes it, or, after «avoir», the past participle «été» (whose
// noun, the season, takes a determiner).
bool ParticipeSeulApres(Liste* const* debuts, int nbJetons, int debut, bool avoir)
{
    bool participe = false;
    bool etre = false;
    bool autre = false;
    PourLecturesEcrites(debuts, nbJetons, debut, -1, [&](const Mot* m) {
        if (EstParticipePasse(m)) {
            participe = true;
            etre = etre || m->EstLexie(lexie::etre);
        } else {
            autre = true;
        }
    });
    return participe && ((avoir && etre) || !autre);
}

// Whether the word before `debut` is the pronoun «qui», the subject of the
// verb that follows it.
bool QuiAvant(Liste* const* debuts, int nbJetons, int debut)
{
    bool qui = false;
    PourLecturesEcritesAvant(debuts, nbJetons, debut, [&](const Mot* m) {
        const char* f = m->DonneForme();
        qui = qui || (f != nullptr && (f[0] == 'q' || f[0] == 'Q') && f[1] == 'u' && f[2] == 'i' && f[3] == 0);
    });
    return qui;
}

}  // namespace

bool AppuiLocalHomophone(Liste* const* debuts, int nbJetons, const Mot* lecture)
{
    if (debuts == nullptr || lecture == nullptr || lecture->DonneDebut() < 0 || lecture->DonneFin() > nbJetons)
        return false;
    const int debut = lecture->DonneDebut();
    const int fin = lecture->DonneFin();
    const auto apres = [&](auto&& test) {
        bool trouve = false;
        PourLecturesEcrites(debuts, nbJetons, fin, -1, [&](const Mot* m) { trouve = trouve || test(m); });
        return trouve;
    };
    if (EstVerbeFini(lecture)) {
        const bool avoir = lecture->EstLexie(lexie::avoir);
        bool y = false;
        if (SujetPronomAvant(debuts, nbJetons, DebutAvantClitiques(debuts, nbJetons, debut, &y)))
            return (avoir && y) || apres([avoir](const Mot* m) {
                       const uint16_t c = m->DonneCategorie();
                       return EstParticipePasse(m) || c == kDeterminant || (avoir ? c == kNom : c == kAdjectif);
                   });
        return NomSujetAvant(debuts, nbJetons, debut) && ParticipeSeulApres(debuts, nbJetons, fin, avoir);
    }
    bool y = false;
    if (lecture->DonneCategorie() == kPronomClitique) {
        const int avant = DebutAvantClitiques(debuts, nbJetons, debut, &y);
        return (SujetPronomAvant(debuts, nbJetons, avant) || QuiAvant(debuts, nbJetons, avant)) &&
               apres([](const Mot* m) { return EstVerbeFini(m); });
    }
    if (lecture->DonneCategorie() == kPronomDemonstratif) return apres([](const Mot* m) { return EstNe(m); });
    return false;
}

const char* NomChoixHomophone(ChoixHomophone choix)
{
    switch (choix) {
        case ChoixHomophone::kGagneComplete: return "gagne-complete";
        case ChoixHomophone::kGagneCouverture: return "gagne-couverture";
        case ChoixHomophone::kRefusCompleteTexte: return "refus-complete-texte";
        case ChoixHomophone::kRefusAnalyseRejetee: return "refus-analyse-rejetee";
        case ChoixHomophone::kRefusMorceaux: return "refus-morceaux";
        case ChoixHomophone::kRefusMarge: return "refus-marge";
        case ChoixHomophone::kRefusAppui: return "refus-appui";
        case ChoixHomophone::kRefusMemeSorte: return "refus-meme-sorte";
        case ChoixHomophone::kRefusPoids: return "refus-poids";
        case ChoixHomophone::kGagneAppuiLocal: return "gagne-appui-local";
    }
    return "?";
}

void CompteChoixHomophone(ChoixHomophone choix)
{
    gChoix[static_cast<std::size_t>(choix)].fetch_add(1, std::memory_order_relaxed);
}

uint64_t DonneNbChoixHomophone(ChoixHomophone choix)
{
    return gChoix[static_cast<std::size_t>(choix)].load(std::memory_order_relaxed);
}

void RemetChoixHomophoneAZero()
{
    for (auto& n : gChoix) n.store(0, std::memory_order_relaxed);
}

ChoixHomophone JugeCouvertureHomophone(int morceauxTexte, float scoreTexte, int morceauxAutre, float scoreAutre)
{
    if (morceauxAutre <= 0 || morceauxAutre > morceauxTexte - kEcartMorceauxHomophone)
        return ChoixHomophone::kRefusMorceaux;
    if (scoreAutre < scoreTexte * kMargeCouvertureHomophone) return ChoixHomophone::kRefusMarge;
    return ChoixHomophone::kGagneCouverture;
}
