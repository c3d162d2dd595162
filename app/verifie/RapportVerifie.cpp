#include "app/verifie/RapportVerifie.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <ostream>
#include <sstream>
#include <string>

#include "app/corrector/Affichage.h"
#include "app/corrector/Affiche.h"
#include "app/corrector/Souligne.h"
#include "app/corrector/TooltipTexte.h"
#include "app/corrector/sChoixAffiche.h"
#include "app/verifie/ProgrammeVerifie.h"
#include "app/verifie/TexteSource.h"
#include "base/containers/Liste.h"
#include "base/styled/oSTstream.h"
#include "engine/parse/TableInfoPrismes.h"
#include "engine/words/CellulePhrase.h"
#include "engine/words/JetonPhrase.h"
#include "engine/words/contexte/typMessageDetection.h"
#include "guides/TableEntreesGuides.h"

namespace {

std::string EnUTF8(const UniChaine& texte)
{
    return texte.PreteCString(UniChaine::kCodageUTF8);
}

// A styled 8-bit text (its markers: the byte 0x0B and a code) as plain
// UTF-8.
std::string TexteSansStyle(const char* macRoman)
{
    oSTstream flux(0);
    flux.Ecris(macRoman);
    return TexteMoteurEnUTF8(flux.DonneOctets(), static_cast<std::size_t>(flux.DonneLongueurTexte()));
}

std::string TexteSansStyle(const UniChaine& texte)
{
    return TexteSansStyle(texte.PreteCString(UniChaine::kCodageMacRoman));
}

constexpr char kStyle = 0x0B;
constexpr char kGuillemetOuvrant = '\xC7';  // « and » in the engine's text
constexpr char kGuillemetFermant = '\xC8';

// The messages of a detection for the writer's report (8-bit text in,
// UTF-8 out): each emphasised piece (the words a message names) between
// « and »; a message that starts with the flagged word gives it as the
// text writes it (the capital there is the message's, not the writer's),
// and so with the first word of a flagged span of several («à le»).
std::string MessageLisible(const std::string& messages, std::string_view motEcrit)
{
    std::string r;
    for (std::size_t i = 0; i < messages.size(); ++i) {
        const std::size_t fin = messages[i] == kStyle && i + 1 < messages.size() && messages[i + 1] == 'G'
                                    ? messages.find("\vg", i + 2)
                                    : std::string::npos;
        if (fin == std::string::npos) {
            r += messages[i];
            continue;
        }
        std::string piece = messages.substr(i + 2, fin - i - 2);
        const bool debutMessage = r.empty() || (r.size() >= 3 && r.compare(r.size() - 3, 3, " + ") == 0);
        const bool premierMot =
            piece.size() == motEcrit.size() || (piece.size() < motEcrit.size() && motEcrit[piece.size()] == ' ');
        if (debutMessage && premierMot && !piece.empty() &&
            piece.compare(1, std::string::npos, motEcrit.substr(1, piece.size() - 1)) == 0)
            piece = motEcrit.substr(0, piece.size());
        const bool entreGuillemets =
            !r.empty() && (r.back() == kGuillemetOuvrant ||
                           (r.size() >= 2 && r.back() == ' ' && r[r.size() - 2] == kGuillemetOuvrant));
        if (entreGuillemets)
            r += piece;
        else
            r.append(1, kGuillemetOuvrant).append(" ").append(piece).append(" ").append(1, kGuillemetFermant);
        i = fin + 1;
    }
    return TexteSansStyle(r.c_str());
}

// The message numbers of the word's current choice, joined by ",".
std::string Numeros(const sChoixMot* choix)
{
    std::string s;
    if (choix == nullptr || choix->mesDetections == nullptr || choix->monChoixCourant < 0 ||
        choix->monChoixCourant >= choix->monNbChoix)
        return s;
    for (const Cellule* c = choix->mesDetections[choix->monChoixCourant].Debut; c != nullptr; c = c->suivant) {
        const auto* m = static_cast<const typMessageDetection*>(c->donnee);
        if (m == nullptr) continue;
        if (!s.empty()) s += ",";
        s += std::to_string(m->monNoMessage);
    }
    return s;
}

// What applying one choice of a word writes, as the corrector's correction
// of that choice does it: the host range [debut, fin) it replaces (bytes of
// the text read) and the 8-bit text it puts there.
struct Remplacement {
    bool existe = false;
    std::int32_t debut = 0;
    std::int32_t fin = 0;
    std::string texte;
};

bool EstBlancMoteur(char c)
{
    return c == ' ' || c == static_cast<char>(0x05) || c == static_cast<char>(0xCA);
}

// The correction of the word at `jeton` in analysis `analyse` (choice `k`),
// worked out as the corrector writes it: the corrected text over the word's
// tokens; the blanks after go with it only when the correction's differ from
// the text's (unless the reading keeps the text's blanks, or the choice
// hides a typography fix); a word glued to the one before takes the blanks
// between them, and writes the ones its reading proposes. A word that the
// correction leaves as it is writes nothing.
Remplacement RemplacementDuChoix(const Affichage& a, const sChoixMot* choix, int k, std::int16_t jeton,
                                 std::int16_t analyse)
{
    Remplacement r;
    const CellulePhrase* phrase = a.maPhrase;
    if (phrase == nullptr || phrase->mesJetons == nullptr || a.mesDebutsJetons == nullptr || a.monTexte == nullptr ||
        jeton < 0 || jeton >= a.monNbJetons || phrase->monNbJetons < a.monNbJetons)
        return r;
    std::int16_t f = jeton;
    std::int16_t l = jeton;
    a.DonnePlageMot(jeton, f, l, analyse);
    const Affiche* item = a.DonneAffiche(analyse, f);
    const sCorrectionMot* c = item != nullptr ? item->DonneCorrection() : nullptr;
    if (c == nullptr) return r;
    const std::int32_t debutMot = a.mesDebutsJetons[f];
    const std::int32_t L = a.mesDebutsJetons[l + 1] - debutMot;
    std::int32_t L0 = L;
    while (L0 > 0 && EstBlancMoteur(a.monTexte[debutMot + L0 - 1])) --L0;
    std::int32_t N = 0;
    std::int32_t N0 = 0;
    std::unique_ptr<char[]> nouveau(a.DonneTexteCorrige(analyse, f, &N, &N0, nullptr, -1, nullptr));
    if (nouveau == nullptr) return r;
    const bool typoMasquee = choix != nullptr && choix->mesTypoMasquee != nullptr && k >= 0 && k < choix->monNbChoix &&
                             choix->mesTypoMasquee[k] != 0;
    bool avecBlancs = false;
    if (!typoMasquee && (c->mesDrapeaux & sCorrectionMot::kGardeBlancs) == 0) {
        const std::int32_t blancsTexte = L - L0;
        avecBlancs = !(blancsTexte == N - N0 && std::memcmp(a.monTexte + debutMot + L0, nouveau.get() + N0,
                                                            static_cast<std::size_t>(blancsTexte)) == 0);
    }
    const JetonPhrase* jetons = phrase->mesJetons;
    r.debut = phrase->monDebut + jetons[f].debut;
    r.fin = phrase->monDebut + phrase->DonneDecalageJeton(l, avecBlancs);
    r.texte.assign(nouveau.get(), static_cast<std::size_t>(avecBlancs ? N : N0));
    if (!typoMasquee && !item->EstFusionne() && (c->mesDrapeaux & sCorrectionMot::kColle) != 0 && f > 0) {
        const std::int32_t ancien = std::clamp<std::int32_t>(jetons[f - 1].espacesApres, 0, debutMot);
        const std::int32_t neuf = std::max<std::int32_t>(c->mesBlancsAvant, 0);
        r.texte.insert(0, static_cast<std::size_t>(neuf), Affichage::BlancDeSorte(c->monEspacementAvant));
        r.debut -= ancien;
    }
    // The same text over the same range: nothing is written.
    const std::string ancienTexte(a.monTexte + debutMot, static_cast<std::size_t>(avecBlancs ? L : L0));
    r.existe = r.fin >= r.debut && !(r.texte == ancienTexte && r.debut == phrase->monDebut + jetons[f].debut);
    return r;
}

// One detection of the report, read from its underline record.
struct Detection {
    std::int32_t phraseOctet = 0;  // the sentence's start in the engine's text
    std::int32_t debutOctet = 0;   // the word's start and end there
    std::int32_t finOctet = 0;
    std::int16_t sorte = 0;
    std::int16_t etat = 0;
    std::string numeros;
    std::string classes;
    std::string messages;  // 8-bit, styled; no mark after an alert
    std::vector<std::string> corrections;
    // What applying the first proposal writes (field 7).
    Remplacement premiere;
    std::string explication;
    // The class of the detection's first message (the full label of its
    // prism, empty for prism 0) and the outline path of its category's guide
    // entry (empty outside the outline).
    std::string classe;
    std::string guide;
};

// The detection of an underline record; false for a record that reports
// nothing (kind 0, no display). With `avecClasse`, its class and guide
// entry too (the readable report).
bool LisDetection(Souligne* souligne, TooltipTexte& bulle, Detection& d, bool avecClasse = false)
{
    if (souligne == nullptr || souligne->DonneSorte() == 0) return false;
    Affichage* affichage = souligne->DonneAffichage();
    if (affichage == nullptr || affichage->maPhrase == nullptr) return false;
    const std::int16_t jeton = souligne->DonneIndex();
    // The word's offsets in the engine's text.
    std::int32_t debut = 0;
    std::int32_t fin = 0;
    affichage->DonneDebutFinMot(jeton, debut, fin, false);
    d.debutOctet = affichage->DonnePositionHote(debut);
    d.finOctet = affichage->DonnePositionHote(fin);
    d.phraseOctet = affichage->maPhrase->monDebut;
    d.sorte = souligne->DonneSorte();
    d.etat = souligne->DonneEtat();

    const sChoixMot* choix = affichage->mesChoixMots != nullptr && jeton >= 0 && jeton < affichage->monNbJetons
                                 ? affichage->mesChoixMots[jeton]
                                 : nullptr;
    d.numeros = Numeros(choix);
    d.messages =
        choix != nullptr
            ? Affichage::ResumeMessages(choix, choix->monChoixCourant, false).PreteCString(UniChaine::kCodageMacRoman)
            : std::string();
    std::int16_t nb = 0;
    sChoixAffiche* tableau = nullptr;
    affichage->DonneChoixMot(jeton, nb, tableau);
    std::unique_ptr<sChoixAffiche[]> alternatives(tableau);
    d.classes.clear();
    d.corrections.clear();
    int premiere = -1;
    for (int k = 0; k < nb; ++k) {
        if (choix != nullptr && k == choix->monChoixCourant) d.classes = TexteSansStyle(alternatives[k].mesClasses);
        if (alternatives[k].maSorte == 3) {
            if (premiere < 0) premiere = k;
            d.corrections.push_back(EnUTF8(alternatives[k].monLibelle));
        }
    }
    // The first proposal is the first labelled choice; without a label, the
    // current choice of a detection the corrector corrects (kind 5 and
    // above), whose correction may remove the word (an empty text has no
    // label).
    d.premiere = Remplacement();
    if (premiere < 0 && d.sorte >= 5 && choix != nullptr) premiere = choix->monChoixCourant;
    if (premiere >= 0 && choix != nullptr)
        d.premiere =
            RemplacementDuChoix(*affichage, choix, premiere, jeton,
                                affichage->DonneAnalyseDuChoix(choix, static_cast<std::int16_t>(premiere), jeton));
    d.classe.clear();
    d.guide.clear();
    const Liste* detections = choix != nullptr ? choix->DonneDetections(choix->monChoixCourant) : nullptr;
    if (avecClasse && detections != nullptr && detections->Debut != nullptr) {
        const auto* m = static_cast<const typMessageDetection*>(detections->Debut->donnee);
        const InfoPrisme* prisme = m != nullptr ? DonneInfoPrisme(affichage->PrismeDeDetection(choix, m)) : nullptr;
        if (prisme != nullptr && prisme->titre != nullptr && *prisme->titre != 0) d.classe = prisme->titre;
        if (m != nullptr) d.guide = DonneCheminPlanRegle(m->maCategorie);
    }
    bulle.Vide();
    affichage->EcrisInfobulle(&bulle, jeton);
    d.explication = bulle.DonneTexteUTF8();
    return true;
}

// Writes each non-empty line of `texte` after `retrait`.
void EcrisLignes(const std::string& texte, const char* retrait, std::ostream& sortie)
{
    std::size_t p = 0;
    while (p < texte.size()) {
        std::size_t q = texte.find('\n', p);
        if (q == std::string::npos) q = texte.size();
        if (q > p) sortie << retrait << std::string_view(texte).substr(p, q - p) << '\n';
        p = q + 1;
    }
}

std::size_t NombreCaracteresUTF8(std::string_view s)
{
    std::size_t n = 0;
    for (const char c : s)
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++n;
    return n;
}

// The part of the sentence shown around a word: at most this many
// characters on each side.
constexpr std::size_t kContexte = 60;

// The sentence line of a detection and the caret line under its word.
void EcrisPhraseMarquee(const Detection& d, const TexteSource& source, std::ostream& sortie)
{
    // Offsets of the whole text; the part kept holds the sentence and what
    // follows it on its line.
    const std::int64_t base = source.Base();
    const std::int64_t taille = source.Fin();
    const auto octet = [&](std::int64_t i) { return source.Octet(i); };
    const auto morceau = [&](std::int64_t a, std::int64_t b) {
        return TexteMoteurEnUTF8(source.Texte().data() + (a - base), static_cast<std::size_t>(b - a));
    };
    const std::int64_t phrase = std::clamp<std::int64_t>(d.phraseOctet, base, taille);
    const std::int64_t debut = std::clamp<std::int64_t>(std::max(d.debutOctet, 0), phrase, taille);
    const std::int64_t fin = std::clamp<std::int64_t>(std::max(d.finOctet, 0), debut, taille);
    // The sentence's line around the word: from the line start (or the
    // sentence start) to the line end, at most kContexte bytes each side.
    const auto contexte = static_cast<std::int64_t>(kContexte);
    std::int64_t a = debut;
    while (a > phrase && debut - a < contexte && octet(a - 1) != '\n' && octet(a - 1) != '\r') --a;
    std::int64_t b = fin;
    while (b < taille && b - fin < contexte && octet(b) != '\n' && octet(b) != '\r') ++b;
    std::string avant = morceau(a, debut);
    std::string mot = morceau(debut, fin);
    std::string apres = morceau(fin, b);
    for (std::string* s : {&avant, &mot, &apres})
        for (char& c : *s)
            if (c == '\t' || c == '\n' || c == '\r' || c == '\f') c = ' ';
    const char* points = "…";
    const bool coupeAvant = a > phrase && octet(a - 1) != '\n' && octet(a - 1) != '\r';
    const bool coupeApres = b < taille && octet(b) != '\n' && octet(b) != '\r' && b - fin >= contexte;
    const std::string prefixe = coupeAvant ? points : "";
    sortie << "    " << prefixe << avant << mot << apres << (coupeApres ? points : "") << '\n';
    const std::size_t colonne = NombreCaracteresUTF8(prefixe) + NombreCaracteresUTF8(avant);
    const std::size_t largeur = std::max<std::size_t>(NombreCaracteresUTF8(mot), 1);
    sortie << "    " << std::string(colonne, ' ') << '^' << std::string(largeur - 1, '~') << '\n';
}

}  // namespace

std::int64_t EcrisRapport(const std::vector<Souligne*>& soulignes, const TexteSource& source, std::ostream& sortie)
{
    TooltipTexte bulle;
    Detection d;
    std::int64_t nb = 0;
    for (Souligne* souligne : soulignes) {
        if (!LisDetection(souligne, bulle, d)) continue;
        ++nb;
        std::ostringstream remplacement;
        for (std::size_t i = 0; i < d.corrections.size(); ++i) remplacement << (i > 0 ? " | " : "") << d.corrections[i];
        if (d.corrections.empty()) remplacement << '-';
        sortie << source.CaractereDeOctet(static_cast<std::size_t>(d.phraseOctet)) << '\t'
               << source.CaractereDeOctet(static_cast<std::size_t>(d.debutOctet)) << '-'
               << source.CaractereDeOctet(static_cast<std::size_t>(d.finOctet)) << '\t' << d.sorte << '/' << d.etat
               << '\t' << d.numeros << '\t' << d.classes << '\t' << remplacement.str() << '\t';
        if (d.premiere.existe) {
            std::string texte = TexteMoteurEnUTF8(d.premiere.texte.data(), d.premiere.texte.size());
            for (char& c : texte)
                if (c == '\t' || c == '\n' || c == '\r') c = ' ';
            sortie << source.CaractereDeOctet(static_cast<std::size_t>(d.premiere.debut)) << '-'
                   << source.CaractereDeOctet(static_cast<std::size_t>(d.premiere.fin)) << ':' << texte;
        } else {
            sortie << '-';
        }
        sortie << '\n';
        EcrisLignes(d.explication, "    ", sortie);
    }
    return nb;
}

std::int64_t EcrisRapportLisible(const std::vector<Souligne*>& soulignes, const TexteSource& source,
                                 const std::string& nomFichier, std::int64_t dejaEcrites, std::ostream& sortie)
{
    TooltipTexte bulle;
    Detection d;
    std::int64_t nb = 0;
    for (Souligne* souligne : soulignes) {
        if (!LisDetection(souligne, bulle, d, true)) continue;
        if (dejaEcrites + nb > 0) sortie << '\n';
        ++nb;
        const std::int64_t caractere = source.CaractereDeOctet(static_cast<std::size_t>(d.debutOctet));
        const std::int64_t debut = std::clamp<std::int64_t>(std::max(d.debutOctet, 0), source.Base(), source.Fin());
        const std::int64_t fin = std::clamp<std::int64_t>(std::max(d.finOctet, 0), debut, source.Fin());
        const std::string message =
            d.messages.empty() ? d.classes
                               : MessageLisible(d.messages, std::string_view(source.Texte())
                                                                .substr(static_cast<std::size_t>(debut - source.Base()),
                                                                        static_cast<std::size_t>(fin - debut)));
        sortie << nomFichier << ':' << source.LigneDeCaractere(caractere) << ':' << source.ColonneDeCaractere(caractere)
               << ": " << message << '\n';
        EcrisPhraseMarquee(d, source, sortie);
        if (!d.corrections.empty()) {
            sortie << "    " << (d.corrections.size() > 1 ? "propositions : " : "proposition : ");
            for (std::size_t i = 0; i < d.corrections.size(); ++i)
                sortie << (i > 0 ? ", " : "") << "« " << d.corrections[i] << " »";
            sortie << '\n';
        }
        if (!d.classe.empty()) sortie << "    classe : " << d.classe << '\n';
        if (!d.guide.empty()) sortie << "    guide : " << d.guide << '\n';
        EcrisLignes(d.explication, "        ", sortie);
    }
    return nb;
}

void EcrisBilanLisible(std::int64_t nbDetections, std::int64_t nbPhrases, std::ostream& sortie,
                       std::int64_t motsTropLongs)
{
    if (nbDetections > 0) sortie << '\n';
    if (nbDetections == 0)
        sortie << "aucune détection";
    else
        sortie << nbDetections << (nbDetections > 1 ? " détections" : " détection");
    sortie << " dans " << nbPhrases << (nbPhrases > 1 ? " phrases" : " phrase");
    if (motsTropLongs > 0)
        sortie << ", " << motsTropLongs
               << (motsTropLongs > 1 ? " mots trop longs pour l’analyse" : " mot trop long pour l’analyse");
    sortie << '\n';
}
