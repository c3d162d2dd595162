// The words of a displayed sentence: where a word begins and ends, its
// texts, offsets and tokens, its underlines and its choices. Every query
// gives its neutral answer on a sentence that is not displayable.

#include <algorithm>
#include <cstring>

#include "app/corrector/Affichage.h"
#include "app/corrector/Affiche.h"
#include "app/corrector/CtrlCorr.h"
#include "app/corrector/CtrlCorrecteur.h"
#include "app/corrector/IAgentTexteur.h"
#include "app/corrector/Souligne.h"
#include "base/bytes/TableCarsMacRoman.h"
#include "base/containers/Liste.h"
#include "base/containers/Tas.h"
#include "dictionaries/InterfaceAnalex.h"
#include "engine/words/CellulePhrase.h"
#include "engine/words/Segmentation.h"
#include "engine/words/contexte/typMessageDetection.h"
#include "settings/TableInfoDetections.h"

namespace {

// The casts matter where char is signed: the byte 0xCA is then stored as a negative char, and
// comparing it with the plain integer 0xCA would not match.
bool EstBlancFinal(char c)
{
    return c == ' ' || c == static_cast<char>(0x05) || c == static_cast<char>(0xCA);
}

// A text being built into a buffer of a given size: every piece is cut so
// that the text and its NUL fit.
struct Redacteur {
    char* tampon;
    std::int32_t capacite;
    std::int32_t longueur = 0;

    // Room is what is left after one byte kept for the NUL, so a text too long is cut, not
    // refused. With capacite 6 and longueur 3, a piece of 5 characters gives place 2 and only 2
    // are copied.
    void Ajoute(const char* texte, std::int32_t n)
    {
        const std::int32_t place = std::max<std::int32_t>(capacite - 1 - longueur, 0);
        n = std::min(n, place);
        if (n > 0) std::memcpy(tampon + longueur, texte, static_cast<std::size_t>(n));
        longueur += n;
    }
    // A negative count adds nothing, and the final max keeps longueur from going backwards in that
    // case.
    void Blancs(std::int32_t n, int sorte)
    {
        const std::int32_t place = std::max<std::int32_t>(capacite - 1 - longueur, 0);
        n = std::min(n, place);
        if (n > 0) std::memset(tampon + longueur, Affichage::BlancDeSorte(sorte), static_cast<std::size_t>(n));
        longueur += std::max(n, 0);
    }
    // Needs a capacite of at least 1. Ajoute and Blancs stop longueur at capacite - 1, so the NUL
    // still lands inside the buffer. Callers return before building anything when the capacity is
    // zero or less.
    char* Termine()
    {
        tampon[longueur] = '\0';
        return tampon;
    }
};

// The set of analyses of choice `rang` (from 0) of a token's sets, or null.
const Liste* EnsembleDuChoix(const Liste* ensembles, std::int32_t rang)
{
    // The rank is found by walking the linked list, so a rank past the end runs c down to null and
    // gives null: rank 2 in a list of two sets has no set.
    if (ensembles == nullptr || rang < 0) return nullptr;
    const Cellule* c = ensembles->Debut;
    for (std::int32_t k = 0; c != nullptr && k < rang; ++k) c = c->suivant;
    return c != nullptr ? static_cast<const Liste*>(c->donnee) : nullptr;
}

}  // namespace

// Affiches form a grid indexed by analysis, then by token. Any index out of range gives null, so
// callers can probe neighbours or pass an unchecked analysis without testing the bounds first.
Affiche* Affichage::DonneAffiche(std::int16_t analyse, std::int16_t jeton) const
{
    if (mesAnalysesAffichees == nullptr || analyse < 0 || analyse >= monNbAnalyses || jeton < 0 || jeton >= monNbJetons)
        return nullptr;
    return mesAnalysesAffichees[analyse].mesAffiches[jeton];
}

// A word is the longest run of neighbouring tokens that share the same Affiche pointer under one
// analysis. With pointers A, B, B, C, token 2 gives premier 1 and dernier 2. Both outputs are set
// before any test, so a refused call still yields the one-token range made of jeton itself. A
// negative analysis means the current one.
void Affichage::DonnePlageMot(std::int16_t jeton, std::int16_t& premier, std::int16_t& dernier,
                              std::int16_t analyse) const
{
    premier = dernier = jeton;
    if (!EstAffichable() || jeton < 0 || jeton >= monNbJetons) return;
    if (analyse < 0) analyse = monAnalyseCourante;
    const Affiche* a = DonneAffiche(analyse, jeton);
    // Without this return, neighbouring tokens that have no Affiche would all compare equal to
    // null and be merged into one word.
    if (a == nullptr) return;
    while (premier > 0 && DonneAffiche(analyse, static_cast<std::int16_t>(premier - 1)) == a) --premier;
    while (dernier + 1 < monNbJetons && DonneAffiche(analyse, static_cast<std::int16_t>(dernier + 1)) == a) ++dernier;
}

// Prefers the analysis of a choice already applied to the word over the current analysis, and
// tells through corrige which case was taken. The word range is measured under the current
// analysis.
std::int16_t Affichage::DonneAnalyseDuMot(std::int16_t jeton, bool* corrige) const
{
    if (corrige != nullptr) *corrige = false;
    if (mesChoixMots != nullptr && jeton >= 0 && jeton < monNbJetons) {
        std::int16_t premier = jeton;
        std::int16_t dernier = jeton;
        DonnePlageMot(jeton, premier, dernier);
        // The applied choice is read from the first token of the word, so asking about an inner
        // token gives the same answer as asking about its start.
        const sChoixMot* choix = mesChoixMots[premier];
        // A monChoixApplique of -1 means no choice is applied. The analysis number is also checked
        // against the present count, so a number outside it falls back to the current analysis.
        if (choix != nullptr && choix->monChoixApplique != -1 && choix->monAnalyseAppliquee >= 0 &&
            choix->monAnalyseAppliquee < monNbAnalyses) {
            if (corrige != nullptr) *corrige = true;
            return choix->monAnalyseAppliquee;
        }
    }
    return monAnalyseCourante;
}

bool Affichage::DebuteMot(std::int16_t jeton, std::int16_t analyse) const
{
    // Tested before EstAffichable, so token 0 starts a word even in a sentence that is not
    // displayable. MotSuivant and PlaceMarque rely on an answer for such sentences.
    if (jeton == 0) return true;
    if (!EstAffichable() || jeton < 0 || jeton >= monNbJetons) return false;
    if (analyse < 0) analyse = monAnalyseCourante;
    // Only the Affiche pointers are compared, never the characters. Two neighbours that both lack
    // an Affiche are equal here, so the second does not start a word.
    return DonneAffiche(analyse, jeton) != DonneAffiche(analyse, static_cast<std::int16_t>(jeton - 1));
}

// Returns the displayed length with the trailing blanks and gives the length without them in
// sansBlancs. For a word at offsets 4 to 9 holding three letters and two blanks, the result is 5
// and sansBlancs is 3. The jeton must belong to the sentence, because it is used to index the
// offsets.
std::int32_t Affichage::DonneLongueurMot(std::int16_t jeton, std::int32_t* sansBlancs) const
{
    std::int32_t debut = 0;
    std::int32_t fin = 0;
    if (sansBlancs != nullptr) *sansBlancs = 0;
    if (!EstAffichable() || mesDebutsJetons == nullptr) return 0;
    std::int16_t premier = jeton;
    std::int16_t dernier = jeton;
    DonnePlageMot(jeton, premier, dernier);
    debut = mesDebutsJetons[premier];
    // The offsets table holds one entry more than there are tokens, the last being the end of the
    // text. That is why dernier + 1 can be read even for the last word.
    fin = mesDebutsJetons[dernier + 1];
    std::int32_t finSans = fin;
    while (finSans > debut && EstBlancFinal(monTexte[finSans - 1])) --finSans;
    if (sansBlancs != nullptr) *sansBlancs = finSans - debut;
    return fin - debut;
}

// The end excludes trailing blanks. Offsets count from the start of monTexte when relatif is true,
// otherwise maPosition is added: a word at 4 to 7 in a sentence at position 100 gives 104 and 107.
// On refusal both stay 0, whatever relatif says.
void Affichage::DonneDebutFinMot(std::int16_t jeton, std::int32_t& debut, std::int32_t& fin, bool relatif) const
{
    debut = fin = 0;
    if (!EstAffichable() || mesDebutsJetons == nullptr || jeton < 0 || jeton >= monNbJetons) return;
    std::int16_t premier = jeton;
    std::int16_t dernier = jeton;
    DonnePlageMot(jeton, premier, dernier);
    debut = mesDebutsJetons[premier];
    fin = mesDebutsJetons[dernier + 1];
    while (fin > debut && EstBlancFinal(monTexte[fin - 1])) --fin;
    if (!relatif) {
        debut += maPosition;
        fin += maPosition;
    }
}

// Takes the last token that starts at or before the position: with starts 0, 4 and 9, relative
// position 6 gives token 1. A position before the sentence gives token 0 and one past its end
// gives the last token, so the result alone does not prove that the position lies in the sentence.
std::int16_t Affichage::DonneJetonAPosition(std::int32_t position) const
{
    if (mesDebutsJetons == nullptr || monNbJetons <= 0) return 0;
    // While a direct edit of the shown text is pending the offsets are those
    // of the text before it.
    const bool edition = monCorrecteur != nullptr && monCorrecteur->jAiUneEditionEnCours;
    const std::int32_t relative = position - (edition ? maPositionOrig : maPosition);
    std::int16_t jeton = 0;
    // The loop runs to the end instead of stopping at the first match, so among tokens sharing one
    // offset the last is chosen.
    for (std::int16_t i = 0; i < monNbJetons; ++i)
        if (mesDebutsJetons[i] <= relative) jeton = i;
    return jeton;
}

// Keeps the distance from the start of the displayed word and swaps the base for the word's start
// in the host text. With maPosition 10, a word at offset 4 and position 16, the distance is 2; if
// monDebut is 200 and the token's debut 5, the result is 207. Without usable tokens the position
// comes back unchanged.
std::int32_t Affichage::DonnePositionHote(std::int32_t position) const
{
    if (maPhrase == nullptr || maPhrase->mesJetons == nullptr || mesDebutsJetons == nullptr || monNbJetons <= 0)
        return position;
    const std::int16_t jeton = DonneJetonAPosition(position);
    std::int16_t premier = jeton;
    std::int16_t dernier = jeton;
    // The range is taken under the analysis applied to this word, which can group tokens
    // differently from the current one; the base token must be the start of that grouping.
    DonnePlageMot(jeton, premier, dernier, DonneAnalyseDuMot(jeton, nullptr));
    return maPhrase->monDebut + maPhrase->mesJetons[premier].debut + (position - maPosition - mesDebutsJetons[premier]);
}

// Joins the token texts with the blanks between them but none after the last. The result goes to
// tampon when given, else to memory from tas, else to a new[] array that the caller must delete[].
// A negative taille means the size is computed here, so a tampon passed with it must hold the
// whole text and its NUL.
char* Affichage::DonneTexteJetons(std::int16_t premier, std::int16_t dernier, std::int32_t* longueur, char* tampon,
                                  std::int32_t taille, Tas* tas) const
{
    if (longueur != nullptr) *longueur = 0;
    if (maPhrase == nullptr || maPhrase->mesJetons == nullptr || premier < 0 || dernier >= monNbJetons ||
        premier > dernier)
        return nullptr;
    const JetonPhrase* jetons = maPhrase->mesJetons;
    std::int32_t total = 0;
    for (std::int16_t t = premier; t <= dernier; ++t)
        total += jetons[t].longueurCopie + (t < dernier ? jetons[t].espacesApres : 0);
    // The computed size is capped at 32767 bytes including the NUL; a longer text is then cut by
    // Redacteur and longueur reports the cut length.
    Redacteur r{tampon, taille < 0 ? std::min(total + 1, 32767) : taille};
    if (r.capacite <= 0) return nullptr;
    if (r.tampon == nullptr)
        r.tampon = tas != nullptr ? static_cast<char*>(tas->Alloue(static_cast<std::uint64_t>(r.capacite)))
                                  : new char[static_cast<std::size_t>(r.capacite)];
    for (std::int16_t t = premier; t <= dernier; ++t) {
        r.Ajoute(maPhrase->monTexteJetons + jetons[t].debutCopie, jetons[t].longueurCopie);
        if (t < dernier) r.Blancs(jetons[t].espacesApres, jetons[t].DonneSorteEspace());
    }
    if (longueur != nullptr) *longueur = r.longueur;
    return r.Termine();
}

// The range is half open: fin is excluded, so callers pass dernier + 1. The blanks after the last
// token are counted, unlike in DonneTexteJetons. Token numbers are not checked here and must
// already be valid.
std::int32_t Affichage::DonneLongueurJetons(std::int16_t premier, std::int16_t fin) const
{
    if (maPhrase == nullptr || maPhrase->mesJetons == nullptr) return 0;
    const JetonPhrase* jetons = maPhrase->mesJetons;
    std::int32_t longueur = 0;
    for (std::int16_t t = premier; t < fin; ++t) longueur += jetons[t].longueurCopie + jetons[t].espacesApres;
    return longueur;
}

// Builds the whole word around jeton from the sentence's tokens, whatever correction exists.
// Unlike DonneTexteJetons it keeps the blanks after the last token, and sansBlancs tells where
// they begin. Buffer and ownership rules are the same as there.
char* Affichage::DonneTexteOriginal(std::int16_t analyse, std::int16_t jeton, std::int32_t* longueur,
                                    std::int32_t* sansBlancs, char* tampon, std::int32_t taille, Tas* tas) const
{
    if (longueur != nullptr) *longueur = 0;
    if (sansBlancs != nullptr) *sansBlancs = 0;
    if (maPhrase == nullptr || maPhrase->mesJetons == nullptr || jeton < 0 || jeton >= monNbJetons) return nullptr;
    std::int16_t premier = jeton;
    std::int16_t dernier = jeton;
    DonnePlageMot(jeton, premier, dernier, analyse);
    const JetonPhrase* jetons = maPhrase->mesJetons;
    const std::int32_t total = DonneLongueurJetons(premier, static_cast<std::int16_t>(dernier + 1));
    Redacteur r{tampon, taille < 0 ? std::min(total + 1, 32767) : taille};
    if (r.capacite <= 0) return nullptr;
    if (r.tampon == nullptr)
        r.tampon = tas != nullptr ? static_cast<char*>(tas->Alloue(static_cast<std::uint64_t>(r.capacite)))
                                  : new char[static_cast<std::size_t>(r.capacite)];
    std::int32_t avantBlancs = 0;
    for (std::int16_t t = premier; t <= dernier; ++t) {
        r.Ajoute(maPhrase->monTexteJetons + jetons[t].debutCopie, jetons[t].longueurCopie);
        // Overwritten on each turn, so after the loop it holds the length reached just before the
        // last token's blanks; blanks between inner tokens stay counted.
        avantBlancs = r.longueur;
        r.Blancs(jetons[t].espacesApres, jetons[t].DonneSorteEspace());
    }
    if (longueur != nullptr) *longueur = r.longueur;
    if (sansBlancs != nullptr) *sansBlancs = avantBlancs;
    return r.Termine();
}

// One correction stands for the whole word, so it is looked up on the word's first token. Without
// a correction the original text is returned, and longueurCorrection then receives its length
// without trailing blanks, so both paths give the caller the same meaning.
char* Affichage::DonneTexteCorrige(std::int16_t analyse, std::int16_t jeton, std::int32_t* longueur,
                                   std::int32_t* longueurCorrection, char* tampon, std::int32_t taille, Tas* tas) const
{
    if (longueur != nullptr) *longueur = 0;
    if (longueurCorrection != nullptr) *longueurCorrection = 0;
    if (!EstAffichable()) return nullptr;
    std::int16_t premier = jeton;
    std::int16_t dernier = jeton;
    DonnePlageMot(jeton, premier, dernier, analyse);
    const Affiche* a = DonneAffiche(analyse < 0 ? monAnalyseCourante : analyse, premier);
    const sCorrectionMot* c = a != nullptr ? a->DonneCorrection() : nullptr;
    if (c == nullptr) return DonneTexteOriginal(analyse, jeton, longueur, longueurCorrection, tampon, taille, tas);
    Redacteur r{tampon, taille < 0 ? std::min<std::int32_t>(c->maLongueur + c->mesBlancs + 1, 32767) : taille};
    if (r.capacite <= 0) return nullptr;
    if (r.tampon == nullptr)
        r.tampon = tas != nullptr ? static_cast<char*>(tas->Alloue(static_cast<std::uint64_t>(r.capacite)))
                                  : new char[static_cast<std::size_t>(r.capacite)];
    r.Ajoute(c->monTexte, c->maLongueur);
    // Must be read between the two appends: after Blancs, r.longueur would include the trailing
    // blanks.
    if (longueurCorrection != nullptr) *longueurCorrection = r.longueur;
    r.Blancs(c->mesBlancs, c->monEspacement);
    if (longueur != nullptr) *longueur = r.longueur;
    return r.Termine();
}

std::int32_t Affichage::DonneDebutSouligne(const Souligne* souligne) const
{
    if (souligne == nullptr || mesDebutsJetons == nullptr) return maPosition;
    const std::int16_t t = souligne->DonneIndex();
    // An index equal to the token count is accepted, since the offsets table has an end entry;
    // such an underline sits at the end of the text.
    if (t < 0 || t > monNbJetons) return maPosition;
    std::int32_t debut = mesDebutsJetons[t];
    // Sort 1 starts on the blank before its token, if there is one: a token at offset 5 after a
    // space gives 4. The debut > 0 test keeps the read inside monTexte.
    if (souligne->DonneSorte() == 1 && debut > 0 && EstBlancFinal(monTexte[debut - 1])) --debut;
    return maPosition + debut;
}

// Returns the first mark, or for navigation the first one with a suitable character on both sides.
// The afficherHiatus setting hides marks from navigation only; a plain query still gets the first
// mark.
Souligne* Affichage::DonneMarquePhrase(bool navigable) const
{
    if (mesSoulignesPhrase == nullptr || mesSoulignesPhrase->Debut == nullptr) return nullptr;
    if (navigable) {
        if (monCtrl != nullptr && monCtrl->mesReglagesRapides[monCtrl->monJeuReglages & 1].afficherHiatus == 0)
            return nullptr;
        for (const Cellule* c = mesSoulignesPhrase->Debut; c != nullptr; c = c->suivant) {
            const auto* s = static_cast<Souligne*>(c->donnee);
            if (s == nullptr || mesDebutsJetons == nullptr) continue;
            const std::int16_t t = s->DonneIndex();
            if (t < 0 || t >= monNbJetons) continue;
            const std::int32_t d = mesDebutsJetons[t];
            // Looks at the token's first character and at the one two places before, stepping over
            // the single character between them. The d >= 2 test must come before the second read.
            if (ClasseCar(monTexte[d]) < 7 && d >= 2 && ClasseCar(monTexte[d - 2]) < 7)
                return static_cast<Souligne*>(c->donnee);
        }
    }
    // Also reached in navigable mode when no mark passed the character test, so the first mark is
    // then still returned.
    return static_cast<Souligne*>(mesSoulignesPhrase->Debut->donnee);
}

// The two flags work together. Both set: only sentence marks are searched. motSeul alone: only the
// word's underline. In the other cases marks come first, then the word's underline. Underlines of
// sort 0 are skipped, and the word's is read from jeton itself, not from the start of its word.
Souligne* Affichage::DonneSouligne(std::int16_t jeton, bool motSeul, bool marqueSeule) const
{
    if (!EstAffichable() || jeton < 0 || jeton >= monNbJetons) return nullptr;
    if (!motSeul || marqueSeule) {
        if (mesSoulignesPhrase != nullptr)
            for (const Cellule* c = mesSoulignesPhrase->Debut; c != nullptr; c = c->suivant) {
                auto* s = static_cast<Souligne*>(c->donnee);
                if (s != nullptr && s->DonneIndex() == jeton && s->DonneSorte() != 0) return s;
            }
    }
    if (!(motSeul && marqueSeule) && mesChoixMots != nullptr && mesChoixMots[jeton] != nullptr) {
        Souligne* s = mesChoixMots[jeton]->monSouligne;
        if (s != nullptr && s->DonneSorte() != 0) return s;
    }
    return nullptr;
}

// Gives the underlines in token order, with marks before the word's own underline on the same
// token. Underlines of sort 0 are included, so callers must filter them as PhraseContientErreur
// does.
void Affichage::CollecteSoulignes(std::vector<Souligne*>& soulignes) const
{
    if (!EstAffichable()) return;
    for (std::int16_t t = 0; t < monNbJetons; ++t) {
        if (mesSoulignesPhrase != nullptr)
            for (const Cellule* c = mesSoulignesPhrase->Debut; c != nullptr; c = c->suivant) {
                auto* s = static_cast<Souligne*>(c->donnee);
                if (s != nullptr && s->DonneIndex() == t) soulignes.push_back(s);
            }
        if (mesChoixMots != nullptr && mesChoixMots[t] != nullptr && mesChoixMots[t]->monSouligne != nullptr)
            soulignes.push_back(mesChoixMots[t]->monSouligne);
    }
}

bool Affichage::PhraseContientErreur() const
{
    std::vector<Souligne*> soulignes;
    CollecteSoulignes(soulignes);
    return std::any_of(soulignes.begin(), soulignes.end(),
                       [](const Souligne* s) { return s != nullptr && s->DonneSorte() != 0; });
}

std::int16_t Affichage::DonneNbChoix(std::int16_t jeton) const
{
    if (!EstAffichable() || mesChoixMots == nullptr || jeton < 0 || jeton >= monNbJetons ||
        mesChoixMots[jeton] == nullptr)
        return 0;
    return mesChoixMots[jeton]->monNbChoix;
}

// Analysis numbers are stored directly in the list cells as pointer-sized integers, hence the
// cast; donnee must not be dereferenced here. The first analysis of the set is taken, and with
// fewer than two choices or no usable set the current analysis is the answer.
std::int16_t Affichage::DonneAnalyseDuChoix(const sChoixMot* choix, std::int16_t rang, std::int16_t jeton) const
{
    if (choix == nullptr || choix->monNbChoix < 2 || mesChoixCourants == nullptr || jeton < 0 || jeton >= monNbJetons ||
        mesChoixCourants[jeton] == nullptr)
        return monAnalyseCourante;
    const Liste* ensemble = EnsembleDuChoix(mesChoixCourants[jeton], rang);
    if (ensemble == nullptr || EstSansValeur(ensemble) || ensemble->Debut == nullptr) return monAnalyseCourante;
    return static_cast<std::int16_t>(reinterpret_cast<std::intptr_t>(ensemble->Debut->donnee));
}

// Lists the analyses of the word's current choice, or all visible analyses when that choice has no
// usable set. A set whose numbers are all out of range gives an empty list, not the visible ones.
std::vector<std::int16_t> Affichage::DonneAnalysesDuChoix(const sChoixMot* choix, std::int16_t jeton) const
{
    std::vector<std::int16_t> analyses;
    if (!EstAffichable()) return analyses;
    const Liste* ensemble = choix != nullptr && mesChoixCourants != nullptr && jeton >= 0 && jeton < monNbJetons
                                ? EnsembleDuChoix(mesChoixCourants[jeton], choix->monChoixCourant)
                                : nullptr;
    if (ensemble != nullptr && !EstSansValeur(ensemble) && ensemble->Debut != nullptr) {
        for (const Cellule* c = ensemble->Debut; c != nullptr; c = c->suivant) {
            const auto a = static_cast<std::int16_t>(reinterpret_cast<std::intptr_t>(c->donnee));
            if (a >= 0 && a < monNbAnalyses) analyses.push_back(a);
        }
        return analyses;
    }
    std::int16_t visible = 0;
    std::int16_t nombre = 0;
    DonneAnalysesVisibles(visible, nombre);
    for (std::int16_t n = 0; n < nombre; ++n) {
        const std::int16_t a = DonneAnalyseVisible(n);
        if (a >= 0 && a < monNbAnalyses) analyses.push_back(a);
    }
    return analyses;
}

// Gives the number of analyses shown and the rank of the current one among them. With five
// analyses of which 0, 2 and 4 are retained and 2 current, nombre is 3 and visible is 1. When
// ambiguities are shown, every analysis counts and rank equals index. If the current analysis is
// not retained, visible stays 0.
void Affichage::DonneAnalysesVisibles(std::int16_t& visible, std::int16_t& nombre) const
{
    const bool ambig =
        monCtrl == nullptr || monCtrl->mesReglagesRapides[monCtrl->monJeuReglages & 1].afficherAmbiguites != 0;
    if (ambig || mesAnalysesAffichees == nullptr) {
        visible = monAnalyseCourante;
        nombre = monNbAnalyses;
        return;
    }
    visible = 0;
    nombre = 0;
    for (std::int16_t i = 0; i < monNbAnalyses; ++i) {
        if (mesAnalysesAffichees[i].estRetenue == 0) continue;
        if (i == monAnalyseCourante) visible = nombre;
        ++nombre;
    }
}

bool Affichage::EstDetection317(std::int16_t jeton) const
{
    if (!EstAffichable()) return false;
    const Affiche* a = DonneAffiche(monAnalyseCourante, jeton);
    const Liste* l = a != nullptr ? a->DonneMessages() : nullptr;
    // Only the first message counts: a 317 further down the list does not make the answer true.
    if (l == nullptr || l->Debut == nullptr || l->Debut->donnee == nullptr) return false;
    const auto* m = static_cast<const typMessageDetection*>(l->Debut->donnee);
    return (m->mesDrapeaux & 0x01) != 0 && m->monNoMessage == 317;
}

// Measures the word on the sentence's tokens, not on the displayed offsets as DonneLongueurMot
// does. The trailing blanks are therefore the last token's espacesApres, with no scan of
// characters.
std::int32_t Affichage::DonneLongueurPlage(std::int16_t jeton, std::int32_t* sansBlancs, std::int16_t analyse) const
{
    if (sansBlancs != nullptr) *sansBlancs = 0;
    if (!EstAffichable() || maPhrase->mesJetons == nullptr || jeton < 0 || jeton >= monNbJetons) return 0;
    std::int16_t premier = jeton;
    std::int16_t dernier = jeton;
    DonnePlageMot(jeton, premier, dernier, analyse);
    const std::int32_t longueur = DonneLongueurJetons(premier, static_cast<std::int16_t>(dernier + 1));
    if (sansBlancs != nullptr) *sansBlancs = longueur - maPhrase->mesJetons[dernier].espacesApres;
    return longueur;
}

// ---- Word steps

bool Affichage::MotSuivant(std::int16_t& jeton, bool toujours) const
{
    // Any negative start becomes -1, the place before the first word, so the next step lands on
    // token 0.
    if (jeton < -1) jeton = -1;
    // Without word boundaries the walk goes token by token. With toujours it uses DebuteMot even
    // so, and since only token 0 then starts a word, the step after it goes straight to the token
    // count.
    if (!toujours && !EstAffichable()) {
        if (jeton < monNbJetons) ++jeton;
        return jeton < monNbJetons;
    }
    if (jeton >= monNbJetons) return false;
    // The step comes before the test, so the walk always leaves the current word start. When no
    // start follows, jeton ends at the token count.
    do {
        ++jeton;
    } while (jeton < monNbJetons && !DebuteMot(jeton));
    return jeton < monNbJetons;
}

// The token count is the place after the last word, and -1 the place before the first. From a
// token inside a word this goes to that word's own start, not to the word before.
bool Affichage::MotPrecedent(std::int16_t& jeton) const
{
    if (jeton > monNbJetons) jeton = monNbJetons;
    if (!EstAffichable()) {
        if (jeton >= 0) --jeton;
        return jeton >= 0;
    }
    if (jeton <= 0) {
        jeton = -1;
        return false;
    }
    --jeton;
    while (jeton > 0 && !DebuteMot(jeton)) --jeton;
    return true;
}

namespace {

// Where a sentence mark stands in the walk: just before the word start on
// its token, else just before the next word start after its token (the
// token count when none follows).
std::int16_t PlaceMarque(const Affichage& a, const Souligne* marque)
{
    std::int16_t m = marque->DonneIndex();
    if (m < 0) return 0;
    if (m >= a.monNbJetons) return a.monNbJetons;
    if (a.DebuteMot(m)) return m;
    // The walk is forced so that a start is sought by DebuteMot alone; when none follows, m is
    // left at the token count, which is the place wanted.
    a.MotSuivant(m, true);
    return m;
}

}  // namespace

// The pair jeton and surMarque is the position of the walk. With words starting at 0, 2 and 5 and
// a mark on token 3, its place is 5: from 2 the step stops on the mark with jeton 3 and surMarque
// true, and the next step goes to word 5.
bool Affichage::PasSuivant(std::int16_t& jeton, bool& surMarque, const Souligne* marque) const
{
    if (surMarque) {
        // From the mark to the word it stands before.
        surMarque = false;
        if (marque == nullptr) return MotSuivant(jeton, true);
        // On a mark, jeton holds the mark's own token, which may lie inside a word, so the place
        // has to be worked out again to find the word that follows.
        jeton = PlaceMarque(*this, marque);
        return jeton < monNbJetons;
    }
    std::int16_t suivant = jeton;
    const bool trouve = MotSuivant(suivant, true);
    if (marque != nullptr) {
        const std::int16_t place = PlaceMarque(*this, marque);
        // The place must lie after the current word and no later than the next one. When no word
        // follows, the limit is the token count, so a mark after the last word is still visited
        // once.
        if (place > jeton && place <= (trouve ? suivant : monNbJetons)) {
            jeton = marque->DonneIndex();
            surMarque = true;
            return true;
        }
    }
    jeton = suivant;
    return trouve;
}

namespace {

// The backward twin of PasSuivant.
bool PasPrecedent(const Affichage& a, std::int16_t& jeton, bool& surMarque, const Souligne* marque)
{
    if (surMarque) {
        // From the mark to the word before the place it stands at.
        surMarque = false;
        if (marque == nullptr) return a.MotPrecedent(jeton);
        jeton = PlaceMarque(a, marque);
        return a.MotPrecedent(jeton);
    }
    // The position of a word is its start; past the end, the token count.
    const std::int16_t ici = jeton;
    std::int16_t precedent = jeton;
    const bool trouve = a.MotPrecedent(precedent);
    if (marque != nullptr) {
        const std::int16_t place = PlaceMarque(a, marque);
        // The interval mirrors the one of PasSuivant, so both directions make the same stops. With
        // words at 2 and 5 and a mark placed at 5, going back from 5 meets the mark first, then
        // word 2.
        if (place <= ici && place > (trouve ? precedent : -1)) {
            jeton = marque->DonneIndex();
            surMarque = true;
            return true;
        }
    }
    jeton = precedent;
    return trouve;
}

// The underline at a position of the walk: the mark, or the word's.
Souligne* SouligneAuPas(const Affichage& a, std::int16_t jeton, bool surMarque)
{
    if (surMarque) {
        Souligne* marque = a.DonneMarquePhrase(true);
        // The mark is asked for again and its token compared, because surMarque only says that the
        // walk stands on a mark, not which one.
        return marque != nullptr && marque->DonneIndex() == jeton ? marque : nullptr;
    }
    if (a.mesChoixMots == nullptr || jeton < 0 || jeton >= a.monNbJetons || a.mesChoixMots[jeton] == nullptr)
        return nullptr;
    return a.mesChoixMots[jeton]->monSouligne;
}

// An underline that the walk to the next detection stops at.
bool EstAVisiter(const Souligne* s, bool tous)
{
    // These four tests hold even with tous: a missing underline, one of sort 0, one with the high
    // bit of its state byte set and an erased one are never stops.
    if (s == nullptr || s->DonneSorte() == 0 || (s->DonneOctetEtat() & 0x80) != 0 || s->EstEfface()) return false;
    return tous || (s->DonneEtat() == 0 && s->EstListe());
}

}  // namespace

// Walks back from the end. On the same token the word's underline wins over the mark. No filter by
// sort or state is applied, unlike in SouligneSuivant.
Souligne* Affichage::DernierSouligne() const
{
    if (!EstAffichable()) return nullptr;
    Souligne* marque = DonneMarquePhrase(true);
    std::int16_t t = monNbJetons;
    while (MotPrecedent(t)) {
        if (mesChoixMots != nullptr && mesChoixMots[t] != nullptr && mesChoixMots[t]->monSouligne != nullptr)
            return mesChoixMots[t]->monSouligne;
        if (marque != nullptr && marque->DonneIndex() == t) return marque;
    }
    return nullptr;
}

namespace {

// Steps from the position given (forwards or backwards, with the navigable
// mark) to the first underline to visit; the position moves only when one
// is found.
bool ChercheSouligne(const Affichage& a, std::int16_t& jeton, bool& surMarque, bool tous, bool enAvant)
{
    if (!a.EstAffichable()) return false;
    const Souligne* marque = a.DonneMarquePhrase(true);
    // A sentence without any underline to visit is passed over without the
    // walk over its words.
    bool aVisiter = EstAVisiter(marque, tous);
    for (std::int16_t t = 0; !aVisiter && a.mesChoixMots != nullptr && t < a.monNbJetons; ++t)
        aVisiter = a.mesChoixMots[t] != nullptr && EstAVisiter(a.mesChoixMots[t]->monSouligne, tous);
    if (!aVisiter) return false;
    // The walk moves copies, so that a search without result leaves the caller's position
    // untouched.
    std::int16_t t = jeton;
    bool m = surMarque;
    while (enAvant ? a.PasSuivant(t, m, marque) : PasPrecedent(a, t, m, marque)) {
        if (EstAVisiter(SouligneAuPas(a, t, m), tous)) {
            jeton = t;
            surMarque = m;
            return true;
        }
    }
    return false;
}

}  // namespace

// To search from the start, pass jeton -1 and surMarque false; passing back the position received
// continues after that underline.
bool Affichage::SouligneSuivant(std::int16_t& jeton, bool& surMarque, bool tous) const
{
    return ChercheSouligne(*this, jeton, surMarque, tous, true);
}

// To search from the end, pass the token count as jeton and surMarque false.
bool Affichage::SouligneSuivantArriere(std::int16_t& jeton, bool& surMarque, bool tous) const
{
    return ChercheSouligne(*this, jeton, surMarque, tous, false);
}

// ---- Choices

namespace {

bool EnsembleContient(const Liste* ensemble, std::int16_t analyse)
{
    if (ensemble == nullptr || EstSansValeur(ensemble)) return false;
    for (const Cellule* c = ensemble->Debut; c != nullptr; c = c->suivant)
        if (reinterpret_cast<std::intptr_t>(c->donnee) == analyse) return true;
    return false;
}

}  // namespace

// Among the analyses of the wanted choice, picks the one that disturbs the other words least.
// Returns false, leaving analyse untouched, when the current analysis already belongs to that
// choice, since nothing needs to change.
bool Affichage::ChoisitAnalysePourChoix(std::int16_t choix, std::int16_t jeton, std::int16_t& analyse) const
{
    if (!EstAffichable() || mesChoixMots == nullptr || mesChoixCourants == nullptr || jeton < 0 ||
        jeton >= monNbJetons || mesChoixMots[jeton] == nullptr || mesChoixCourants[jeton] == nullptr || choix < 0 ||
        choix >= mesChoixCourants[jeton]->Grandeur)
        return false;
    const auto* ensemble = EnsembleDuChoix(mesChoixCourants[jeton], choix);
    if (ensemble == nullptr || EstSansValeur(ensemble) || ensemble->Debut == nullptr ||
        EnsembleContient(ensemble, monAnalyseCourante))
        return false;
    int meilleur = -1;
    for (const Cellule* c = ensemble->Debut; c != nullptr; c = c->suivant) {
        const auto candidate = static_cast<std::int16_t>(reinterpret_cast<std::intptr_t>(c->donnee));
        // The words whose current choice this analysis would leave.
        int changes = 0;
        for (std::int16_t t = 0; t < monNbJetons; ++t) {
            const sChoixMot* autre = mesChoixMots[t];
            if (autre == nullptr || mesChoixCourants[t] == nullptr) continue;
            const auto* courant = EnsembleDuChoix(mesChoixCourants[t], autre->monChoixCourant);
            // A word counts as changed when its current choice's set lacks the candidate; an
            // unusable set counts as changed too.
            if (!EnsembleContient(courant, candidate)) ++changes;
        }
        // The strict comparison keeps the earliest candidate on a tie. If candidates 3, 7 and 9
        // change 2, 1 and 1 words, 7 is chosen.
        if (meilleur < 0 || changes < meilleur) {
            meilleur = changes;
            analyse = candidate;
        }
    }
    return true;
}

// ---- Detections of the current choice

namespace {

// Detections hang on the choice record of the word's first token, so the range is resolved first
// and any token of the word gives the same list.
const Liste* DetectionsCourantes(const Affichage& a, std::int16_t jeton)
{
    if (!a.EstAffichable() || a.mesChoixMots == nullptr || jeton < 0 || jeton >= a.monNbJetons) return nullptr;
    std::int16_t premier = jeton;
    std::int16_t dernier = jeton;
    a.DonnePlageMot(jeton, premier, dernier);
    const sChoixMot* choix = a.mesChoixMots[premier];
    return choix != nullptr ? choix->DonneDetections(choix->monChoixCourant) : nullptr;
}

// The first detection of the word's current choice that the test accepts.
template <class Test>
const typMessageDetection* ChercheDetection(const Affichage& a, std::int16_t jeton, Test test)
{
    const Liste* l = DetectionsCourantes(a, jeton);
    for (const Cellule* c = l != nullptr ? l->Debut : nullptr; c != nullptr; c = c->suivant) {
        const auto* m = static_cast<const typMessageDetection*>(c->donnee);
        if (m != nullptr && test(*m)) return m;
    }
    return nullptr;
}

}  // namespace

int Affichage::DonneSorteDetection(std::int16_t jeton) const
{
    const typMessageDetection* m = ChercheDetection(*this, jeton, [](const typMessageDetection& d) {
        // The number is compared with the table size before it indexes the table. A detection that
        // passes can therefore be looked up again in the return line without another check.
        return d.monNoMessage < kNbTypesDetection && TableInfoDetections[d.monNoMessage].monOctetApresClasse != 0;
    });
    return m != nullptr ? TableInfoDetections[m->monNoMessage].monOctetApresClasse : 0;
}

// The first category within 136 to 934, both included, is returned. Since 0 lies outside that
// range, it can only mean that none was found.
int Affichage::DonneCategorieDetection(std::int16_t jeton) const
{
    const typMessageDetection* m = ChercheDetection(
        *this, jeton, [](const typMessageDetection& d) { return d.maCategorie >= 136 && d.maCategorie <= 934; });
    return m != nullptr ? m->maCategorie : 0;
}

bool Affichage::ADetection320Ou353(std::int16_t jeton) const
{
    return ChercheDetection(*this, jeton, [](const typMessageDetection& d) {
               return d.monNoMessage == 320 || d.monNoMessage == 353;
           }) != nullptr;
}

bool Affichage::ADetectionMarquee(std::int16_t jeton) const
{
    return ChercheDetection(*this, jeton,
                            [](const typMessageDetection& d) { return (d.mesIndicateurs & 0x01) != 0; }) != nullptr;
}

// ---- More of the words

bool Affichage::ASouligne(std::int16_t jeton) const
{
    return DonneSouligne(jeton, false, false) != nullptr;
}

// Compares the positions given by DonneDebutSouligne, so a mark of sort 1 is found at the blank
// before its token, not at the token. The position includes maPosition.
Souligne* Affichage::ChercheMarqueAPosition(std::int32_t position) const
{
    if (!EstAffichable() || mesSoulignesPhrase == nullptr) return nullptr;
    for (const Cellule* c = mesSoulignesPhrase->Debut; c != nullptr; c = c->suivant) {
        auto* s = static_cast<Souligne*>(c->donnee);
        if (s != nullptr && DonneDebutSouligne(s) == position) return s;
    }
    return nullptr;
}

// Turns a rank among the visible analyses into an analysis number, the reverse of what
// DonneAnalysesVisibles reports: with 0, 2 and 4 retained, rank 1 gives 2. A rank beyond the
// retained ones comes back unchanged, so callers check the result against monNbAnalyses.
std::int16_t Affichage::DonneAnalyseVisible(std::int16_t n) const
{
    const bool ambig =
        monCtrl == nullptr || monCtrl->mesReglagesRapides[monCtrl->monJeuReglages & 1].afficherAmbiguites != 0;
    if (ambig || mesAnalysesAffichees == nullptr) return n;
    std::int16_t rang = 0;
    for (std::int16_t i = 0; i < monNbAnalyses; ++i) {
        if (mesAnalysesAffichees[i].estRetenue == 0) continue;
        if (rang == n) return i;
        ++rang;
    }
    return n;
}

namespace {

// The end of the last token in monTexte, its trailing blanks excluded.
std::int32_t FinRelative(const Affichage& a)
{
    if (a.mesDebutsJetons == nullptr || a.monNbJetons <= 0 || a.monTexte == nullptr) return 0;
    std::int32_t fin = a.mesDebutsJetons[a.monNbJetons];
    while (fin > 0 && EstBlancFinal(a.monTexte[fin - 1])) --fin;
    return fin;
}

}  // namespace

std::int32_t Affichage::DonneFinTexte() const
{
    if (!EstAffichable()) return maPosition;
    return maPosition + FinRelative(*this);
}

// The length of what follows the last word: the trailing blanks left out by FinRelative and
// anything else up to maLongueur. It goes with the pointer from DonneDebutFin.
std::int32_t Affichage::DonneLongueurFin() const
{
    if (!EstAffichable()) return 0;
    return maLongueur - FinRelative(*this);
}

// Points into monTexte itself, so the caller must not free it.
const char* Affichage::DonneDebutFin() const
{
    if (!EstAffichable() || monTexte == nullptr) return nullptr;
    return monTexte + FinRelative(*this);
}

// The text is built with its trailing blanks and then cut at sans, so the array is larger than the
// string. It comes from new[] and belongs to the caller, who must delete[] it.
char* Affichage::DonneTexteCorrigeMot(std::int16_t jeton, std::int32_t* longueur) const
{
    std::int32_t total = 0;
    std::int32_t sans = 0;
    char* texte = DonneTexteCorrige(-1, jeton, &total, &sans, nullptr, -1, nullptr);
    if (texte != nullptr) texte[sans] = '\0';
    if (longueur != nullptr) *longueur = texte != nullptr ? sans : 0;
    return texte;
}

char* Affichage::DonneTexteOriginalMot(std::int16_t jeton, std::int32_t* longueur) const
{
    std::int32_t total = 0;
    std::int32_t sans = 0;
    // The displayable test is made here because DonneTexteOriginal does not make it, while
    // DonneTexteCorrige does.
    char* texte = EstAffichable() ? DonneTexteOriginal(-1, jeton, &total, &sans, nullptr, -1, nullptr) : nullptr;
    if (texte != nullptr) texte[sans] = '\0';
    if (longueur != nullptr) *longueur = texte != nullptr ? sans : 0;
    return texte;
}

// The text comes from the agent, for the whole word around jeton, not from the copy held in the
// sentence. The range follows the current analysis.
std::string Affichage::DonneTexteHote(IAgentTexteur* agent, std::int16_t jeton) const
{
    if (agent == nullptr || !EstAffichable() || maPhrase == nullptr || jeton < 0 || jeton >= monNbJetons) return {};
    std::int16_t premier = jeton;
    std::int16_t dernier = jeton;
    DonnePlageMot(jeton, premier, dernier);
    return agent->DonneTexteJetons(*maPhrase, premier, dernier);
}

bool Affichage::FinitParPonctuation() const
{
    if (!EstAffichable() || monTexte == nullptr) return false;
    const std::int32_t fin = FinRelative(*this);
    // An empty or all-blank text ends here; otherwise fin - 1 below would point before monTexte.
    if (fin <= 0) return false;
    Analex* analex = monCorrecteur != nullptr && monCorrecteur->monInterfaceAnalex != nullptr
                         ? monCorrecteur->monInterfaceAnalex->DonneAnalex()
                         : nullptr;
    // The last character that is not blank is passed as the candidate end and the place after it
    // as the limit, so trailing blanks do not hide a final mark. The analex may be null here.
    return EstFinDePhrase(analex, monTexte, monTexte + fin - 1, monTexte + fin, monTexte, 0);
}
