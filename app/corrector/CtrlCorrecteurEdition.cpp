// Text typed in the corrector's window: whether the window may make each
// edit, the edits kept as one pending region of the shown text with its new
// text, the later sentences kept in step with the length changes, and the
// pending edit carried to the host once it completes a sentence.
//
// Offsets of the region are those of the shown text as it was before the
// pending edit (the sentences' maPositionOrig), which the sentences of the
// region and before it share with the window's text.

#include <algorithm>
#include <chrono>
#include <climits>
#include <string>
#include <vector>

#include "app/corrector/Affichage.h"
#include "app/corrector/CtrlCorrecteur.h"
#include "app/corrector/IAgentTexteur.h"
#include "base/containers/ListeD.h"
#include "dictionaries/InterfaceAnalex.h"
#include "engine/words/CellulePhrase.h"
#include "engine/words/Segmentation.h"

namespace {

constexpr unsigned char kEspaceInsecable = 0xCA;
// The bytes after the pending text read to find a sentence end.
constexpr std::int32_t kContexteFinPhrase = 32;

bool EstSautDeLigne(unsigned char c)
{
    return (c >= 10 && c <= 14) || c == 17;
}

bool EstEspace(unsigned char c)
{
    return c == 5 || c == ' ' || c == kEspaceInsecable;
}

bool EstDeClasseBlanc(unsigned char c)
{
    return EstEspace(c) || c == '\t' || EstSautDeLigne(c);
}

// The shown sentences in order, up to the first one that starts beyond
// `limite` (all of them by default): an edit needs no sentence after it.
// `derniere`, when given, receives the cell of the last one.
std::vector<Affichage*> Affichages(const ListeD* liste, std::int32_t limite = INT32_MAX, Cellule** derniere = nullptr)
{
    std::vector<Affichage*> v;
    Cellule* fin = nullptr;
    if (liste != nullptr) {
        v.reserve(static_cast<std::size_t>(liste->Grandeur));
        for (Cellule* c = liste->Debut; c != nullptr; c = c->suivant) {
            auto* a = static_cast<Affichage*>(c->donnee);
            v.push_back(a);
            fin = c;
            if (std::min(a->maPosition, a->maPositionOrig) > limite) break;
        }
    }
    if (derniere != nullptr) *derniere = fin;
    return v;
}

// The cell `recul` cells before `cellule` in a doubly linked list, or null.
Cellule* CelluleAvant(Cellule* cellule, std::int32_t recul)
{
    for (; cellule != nullptr && recul > 0; --recul) cellule = static_cast<CelluleD*>(cellule)->precedent;
    return cellule;
}

bool SuiviDeSection(const Affichage* a)
{
    return a != nullptr && ((a->mesEtats & Affichage::kSautDeSection) != 0 ||
                            (a->maPhrase != nullptr && a->maPhrase->mesSautsApres == Affichage::kSautsSection));
}

// The shown text over [debut, fin) as the sentences hold it, looked for
// from sentence `depuis` on.
std::string TexteAffiche(const std::vector<Affichage*>& affichages, std::size_t depuis, std::int32_t debut,
                         std::int32_t fin)
{
    std::string t;
    while (depuis > 0 && depuis - 1 < affichages.size() &&
           affichages[depuis - 1]->maPositionOrig + affichages[depuis - 1]->maLongueur > debut)
        --depuis;
    for (std::size_t k = depuis; k < affichages.size(); ++k) {
        const Affichage* a = affichages[k];
        if (a->monTexte == nullptr) continue;
        const std::int32_t p = a->maPositionOrig;
        const std::int32_t q = p + a->maLongueur;
        if (q <= debut) continue;
        if (p >= fin) break;
        const std::int32_t d = std::max(debut, p);
        const std::int32_t f = std::min(fin, q);
        t.append(a->monTexte + (d - p), static_cast<std::size_t>(f - d));
    }
    return t;
}

std::uint32_t CentiemesDeSeconde()
{
    using namespace std::chrono;
    return static_cast<std::uint32_t>(duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count() / 10);
}

}  // namespace

std::int32_t CtrlCorrecteur::LimiteEdition(std::int32_t fin) const
{
    std::int32_t limite = fin;
    if (jAiUneEditionEnCours)
        limite = std::max({limite, monEditionFin, monEditionDebut + static_cast<std::int32_t>(monEditionTexte.size())});
    return limite > INT32_MAX - kContexteFinPhrase ? INT32_MAX : limite + kContexteFinPhrase;
}

bool CtrlCorrecteur::TexteEditionAcceptable(const std::string& texte)
{
    int blancs = 0;
    int sauts = 0;
    unsigned char precedent = 0;
    for (const char octet : texte) {
        const auto c = static_cast<unsigned char>(octet);
        if (EstDeClasseBlanc(c)) {
            if (++blancs > 3) return false;
        } else {
            blancs = 0;
        }
        if (EstEspace(c) && EstSautDeLigne(precedent)) return false;
        if (EstSautDeLigne(c)) {
            if (++sauts > 2) return false;
        } else {
            sauts = 0;
        }
        precedent = c;
    }
    return true;
}

void CtrlCorrecteur::EtendRegionEdition(std::int32_t debut, std::int32_t fin, const UniChaine& texte,
                                        std::string* texteRegion, std::int32_t* debutRegion, std::int32_t* finRegion,
                                        std::int32_t* curseurDebut, std::int32_t* curseurFin, bool effacer,
                                        bool convertirRetours)
{
    EtendRegion(Affichages(mesAffichages), debut, fin, texte, texteRegion, debutRegion, finRegion, curseurDebut,
                curseurFin, effacer, convertirRetours);
}

void CtrlCorrecteur::EtendRegion(const std::vector<Affichage*>& affichages, std::int32_t debut, std::int32_t fin,
                                 const UniChaine& texte, std::string* texteRegion, std::int32_t* debutRegion,
                                 std::int32_t* finRegion, std::int32_t* curseurDebut, std::int32_t* curseurFin,
                                 bool effacer, bool convertirRetours)
{
    UniChaine copie(texte);
    if (convertirRetours && monTexteur != nullptr) {
        const UniChaine retour(monTexteur->DonneRetourDeCharriot().c_str(), UniChaine::kCodageMacRoman);
        std::u16string t(copie.Vue());
        std::u16string r(retour.Vue());
        std::u16string sortie;
        for (const char16_t c : t) {
            if (c == u'\n')
                sortie += r;
            else
                sortie += c;
        }
        copie = UniChaine(sortie.data(), static_cast<int>(sortie.size()));
    }
    const char* octets = copie.PreteCStringPourAnalyseur();
    const std::string nouveau = octets != nullptr ? std::string(octets) : std::string();
    const auto n = static_cast<std::int32_t>(affichages.size());
    auto efface = [&](std::int32_t i) {
        if (effacer && i >= 0 && i < n) affichages[static_cast<std::size_t>(i)]->EffaceAttributsUneFois();
    };
    auto position = [&](std::int32_t i) { return affichages[static_cast<std::size_t>(i)]->maPosition; };

    if (jAiUneEditionEnCours) {
        const std::int32_t g = *debutRegion + static_cast<std::int32_t>(texteRegion->size());
        if (g < debut || fin < *debutRegion) return;
        const auto longueur = static_cast<std::int32_t>(texteRegion->size());
        const std::int32_t a = std::clamp(debut - *debutRegion, 0, longueur);
        const std::int32_t b = std::clamp(g < fin ? longueur : fin - *debutRegion, a, longueur);
        texteRegion->replace(static_cast<std::size_t>(a), static_cast<std::size_t>(b - a), nouveau);
        if (debut < *debutRegion) {
            while (*curseurDebut > 0 && *curseurDebut < n && debut < position(*curseurDebut)) {
                --*curseurDebut;
                efface(*curseurDebut);
            }
            *debutRegion = debut;
        }
        if (fin > g) {
            while (*curseurFin + 1 < n && position(*curseurFin + 1) <= fin) {
                ++*curseurFin;
                efface(*curseurFin);
            }
            *finRegion += fin - g;
        }
        return;
    }

    *debutRegion = debut;
    *finRegion = fin;
    *texteRegion = nouveau;
    if (n == 0) {
        *curseurDebut = 0;
        *curseurFin = -1;
        return;
    }
    std::int32_t i = n - 1;
    while (i > 0 && position(i) > fin) --i;
    *curseurFin = i;
    while (i > 0 && position(i) > debut) {
        efface(i);
        --i;
    }
    *curseurDebut = i;
    if (effacer) {
        const Affichage* a = affichages[static_cast<std::size_t>(i)];
        const std::int32_t finPhrase = a->maPosition + a->maLongueur;
        if (debut < finPhrase || (debut == finPhrase && (a->mesEtats & Affichage::kSuiviSaut) == 0)) efface(i);
    }
}

bool CtrlCorrecteur::AccepteEdition(std::int32_t debut, std::int32_t fin, const UniChaine& texte)
{
    // 1.
    monParcoursEdition.pret = false;
    if (!monTexteEstModifiable || jeTraiteUnLot) return false;
    if (monNbAffichages == 0) return true;
    if (debut < 0 || fin < debut) return false;
    // 2. Controls other than the blanks and breaks.
    const std::u16string unites(texte.Vue());
    for (const char16_t c : unites) {
        const bool controle = c < 32 || c == 127;
        const bool permis = c == 5 || c == '\t' || (c >= 10 && c <= 14) || c == 17;
        if (controle && !permis) return false;
    }
    // 3. The region, on copies.
    std::string texteRegion = monEditionTexte;
    std::int32_t debutRegion = monEditionDebut;
    std::int32_t finRegion = monEditionFin;
    std::int32_t curseurDebut = monEditionCurseurDebut;
    std::int32_t curseurFin = monEditionCurseurFin;
    const std::int32_t limite = LimiteEdition(fin);
    Cellule* fondParcours = nullptr;
    std::vector<Affichage*> affichages = Affichages(mesAffichages, limite, &fondParcours);
    EtendRegion(affichages, debut, fin, texte, &texteRegion, &debutRegion, &finRegion, &curseurDebut, &curseurFin,
                false, false);
    const auto n = static_cast<std::int32_t>(affichages.size());
    if (curseurDebut < 0 || curseurDebut >= n || curseurFin < 0 || curseurFin >= n || curseurFin < curseurDebut)
        return false;
    Affichage* premier = affichages[static_cast<std::size_t>(curseurDebut)];
    Affichage* dernier = affichages[static_cast<std::size_t>(curseurFin)];
    // 4. An edit in the end of the first or the last sentence changes that
    // sentence's end: only while its text is still the host's.
    auto dansFin = [](const Affichage* a, std::int32_t p, bool borneFin) {
        const std::int32_t finTexte = a->DonneFinTexte();
        const std::int32_t finPhrase = a->maPosition + a->maLongueur;
        return borneFin ? p > finTexte && p <= finPhrase : p >= finTexte && p < finPhrase;
    };
    if (dansFin(premier, debut, false) && !PhraseInchangee(premier, curseurDebut)) return false;
    if (dansFin(dernier, fin, true) && !PhraseInchangee(dernier, curseurFin)) return false;
    // 5. No edit across a section break.
    for (std::int32_t i = curseurDebut; i < curseurFin; ++i)
        if (SuiviDeSection(affichages[static_cast<std::size_t>(i)])) return false;
    // 6. The spacing rule over the text around the region once edited.
    std::int32_t gauche = std::max(0, debutRegion - 3);
    if (curseurDebut > 0) {
        const Affichage* avant = affichages[static_cast<std::size_t>(curseurDebut - 1)];
        if (SuiviDeSection(avant)) gauche = std::max(gauche, avant->maPositionOrig + avant->maLongueur);
    }
    const Affichage* fond = affichages.back();
    std::int32_t droite = std::min(finRegion + 3, fond->maPositionOrig + fond->maLongueur);
    if (SuiviDeSection(dernier)) droite = std::min(droite, dernier->maPositionOrig + dernier->maLongueur);
    const auto depuis = static_cast<std::size_t>(curseurDebut);
    const std::string entourage =
        TexteAffiche(affichages, depuis, gauche, std::min(debutRegion, droite)) + texteRegion +
        TexteAffiche(affichages, static_cast<std::size_t>(curseurFin), std::max(finRegion, gauche), droite);
    if (!TexteEditionAcceptable(entourage)) return false;
    // 7. Nothing over the host's objects nor the cells' controls.
    if (monTexteur == nullptr) return false;
    const std::int32_t hoteDebut = premier->DonnePositionHote(debutRegion);
    const std::int32_t hoteFin = dernier->DonnePositionHote(finRegion);
    if (hoteFin < hoteDebut) return false;
    const std::u16string hote = monTexteur->DonneTexteCopie(hoteDebut, hoteFin);
    if (static_cast<std::int32_t>(hote.size()) != hoteFin - hoteDebut) return false;
    const std::u16string speciaux = monTexteur->DonneCaracteresSpeciaux();
    if (hote.find_first_of(speciaux) != std::u16string::npos) return false;
    for (std::int32_t i = curseurDebut; i <= curseurFin; ++i) {
        const CellulePhrase* c = affichages[static_cast<std::size_t>(i)]->maPhrase;
        if (c == nullptr || c->monTexte == nullptr) continue;
        const std::int32_t a = std::max(hoteDebut - c->monDebut, 0);
        const std::int32_t b = std::min<std::int32_t>(hoteFin - c->monDebut, c->maLongueur);
        for (std::int32_t k = a; k < b; ++k) {
            const auto o = static_cast<unsigned char>(c->monTexte[k]);
            if (o < 32 && o != 29 && o != 17 && o != '\t' && !(o >= 10 && o <= 14) && o != 5) return false;
        }
    }
    // 8. Line breaks only where the host takes them.
    if (!monTexteur->PermetsRetourDeCharriot()) {
        for (const char16_t c : unites)
            if ((c >= 10 && c <= 14) || c == 17) return false;
        for (const char16_t c : hote)
            if ((c >= 10 && c <= 14) || c == 17 || c == 0x2028 || c == 0x2029) return false;
    }
    // 9.
    bool accepte = true;
    if (!jAiUneEditionEnCours) {
        // The whole sentences of the region, so that a change in the host
        // anywhere in them refuses an insertion as well.
        const CellulePhrase* derniere = dernier->maPhrase;
        const std::int32_t finCellule = derniere != nullptr ? derniere->monDebut + derniere->maLongueur : hoteFin;
        const std::int32_t debutCellule = premier->maPhrase != nullptr ? premier->maPhrase->monDebut : hoteDebut;
        accepte = monTexteur->VerifieTexteInchange(std::min(debutCellule, hoteDebut), std::max(finCellule, hoteFin),
                                                   finCellule);
    }
    if (accepte) {
        monParcoursEdition.affichages = std::move(affichages);
        monParcoursEdition.fond = fondParcours;
        monParcoursEdition.limite = limite;
        monParcoursEdition.noAffichages = monNoAffichages;
        monParcoursEdition.pret = true;
    }
    return accepte;
}

void CtrlCorrecteur::EnregistreEdition(std::int32_t debut, std::int32_t fin, const UniChaine& texte)
{
    if (!monTexteEstModifiable || jeTraiteUnLot) return;
    // The edit changes the shown sentences, which the repetition count
    // reads: it is counted again once the edit has been analysed.
    SuspendsStatsRepetitions();
    monEditionHeure = CentiemesDeSeconde();
    Cellule* fond = nullptr;
    const std::int32_t limite = LimiteEdition(fin);
    std::vector<Affichage*> affichages;
    // The acceptance of this edit walked the same sentences, unless the list
    // or their positions changed since.
    if (monParcoursEdition.pret && monParcoursEdition.noAffichages == monNoAffichages &&
        monParcoursEdition.limite == limite) {
        affichages = std::move(monParcoursEdition.affichages);
        fond = monParcoursEdition.fond;
    } else {
        affichages = Affichages(mesAffichages, limite, &fond);
    }
    monParcoursEdition.pret = false;
    EtendRegion(affichages, debut, fin, texte, &monEditionTexte, &monEditionDebut, &monEditionFin,
                &monEditionCurseurDebut, &monEditionCurseurFin, true, true);
    jAiUneEditionEnCours = true;
    const auto n = static_cast<std::int32_t>(affichages.size());
    const auto delta = static_cast<std::int16_t>(static_cast<std::int32_t>(texte.Vue().size()) - (fin - debut));
    // The sentences after the region's last one shift, from its cell: a
    // few steps back from where the walk stopped.
    if (monEditionCurseurFin >= 0 && monEditionCurseurFin < n)
        DecaleAffichagesDepuisCellule(delta, CelluleAvant(fond, n - 1 - monEditionCurseurFin), true);
    monDecalageEdition += delta;
    // Does the pending text now span a sentence end? Its last character
    // must be a visible one, which a sentence can start with.
    if (monEditionTexte.empty() || monEditionCurseurDebut < 0 || monEditionCurseurDebut >= n) return;
    if (EstDeClasseBlanc(static_cast<unsigned char>(monEditionTexte.back()))) return;
    const Affichage* premier = affichages[static_cast<std::size_t>(monEditionCurseurDebut)];
    std::string t = TexteAffiche(affichages, static_cast<std::size_t>(monEditionCurseurDebut), premier->maPositionOrig,
                                 monEditionDebut);
    const auto debutTexte = static_cast<std::int32_t>(t.size());
    t += monEditionTexte;
    const auto dernierCaractere = static_cast<std::int32_t>(t.size()) - 1;
    // What follows the region tells a sentence end from an abbreviation.
    t += TexteAffiche(affichages, static_cast<std::size_t>(std::max(monEditionCurseurFin, 0)), monEditionFin,
                      monEditionFin + kContexteFinPhrase);
    Analex* analex = monInterfaceAnalex != nullptr ? monInterfaceAnalex->DonneAnalex() : nullptr;
    const auto longueur = static_cast<std::int32_t>(t.size());
    const std::int32_t phrase = ChercheDebutPhrase(analex, dernierCaractere, longueur, t.c_str());
    if (phrase > debutTexte) ValideEditionEnCours();
}

void CtrlCorrecteur::ReplaceSeparations()
{
    for (const Cellule* c = mesAffichages != nullptr ? mesAffichages->Debut : nullptr; c != nullptr; c = c->suivant)
        static_cast<Affichage*>(c->donnee)->ActualiseSeparation(nullptr);
}
