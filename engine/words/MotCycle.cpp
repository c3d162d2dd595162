// Word readings: the return to the initial state, the attachment of one
// reading to another, detections moved between readings, the corrected form
// and its apostrophes, and the queries on qualified semantic codes and on the
// lemma's ending.

#include <cstring>

#include "base/bytes/LitteralMacRoman.h"
#include "base/bytes/TableCarsMacRoman.h"
#include "base/containers/Liste.h"
#include "base/containers/Tas.h"
#include "engine/lexicon/Lexie.h"
#include "engine/lexicon/TableBitsFormes.h"
#include "engine/words/CodesFormesVerbe.h"
#include "engine/words/EtiquettesMot.h"
#include "engine/words/Mot.h"
#include "engine/words/Segmentation.h"
#include "engine/words/SemantiqueQualifiee.h"
#include "engine/words/ServicesAnalexMot.h"
#include "engine/words/contexte/typContexte.h"
#include "engine/words/typDetection.h"
#include "settings/TableInfoDetections.h"

namespace {

constexpr unsigned char kApostropheDroite = 0x27;
constexpr unsigned char kApostropheTypo = 0xD5;  // ’ in the engine's text
constexpr uint32_t kBitVariante4096 = 1u << 28;
constexpr uint32_t kBitVariante64 = 1u << 29;
constexpr uint64_t kIndicateurNegation = 128;
constexpr uint64_t kIndicateurVirgule = 64;
// The analysis indicators that the return to the initial state clears: 4 to
// 17, 22, 23, 26, 27 and 29 to 31.
constexpr uint64_t kIndicateursEffaces =
    (((uint64_t{1} << 14) - 1) << 4) | (uint64_t{3} << 22) | (uint64_t{3} << 26) | (uint64_t{7} << 29);
// A chain of main words is never longer than this; a longer one is a loop.
constexpr int kProfondeurMotPrincipal = 64;

// Appends n bytes to the text under construction when they fit (one byte is
// kept for the end); false once the capacity is exceeded.
struct Redacteur {
    char* dest;
    int32_t capacite;
    int32_t longueur = 0;
    bool deborde = false;

    void Ajoute(const char* texte, int32_t n)
    {
        if (deborde || n <= 0) return;
        if (longueur + n >= capacite) {
            deborde = true;
            return;
        }
        std::memcpy(dest + longueur, texte, static_cast<size_t>(n));
        longueur += n;
    }
    void Ajoute(const char* texte)
    {
        if (texte != nullptr) Ajoute(texte, static_cast<int32_t>(std::strlen(texte)));
    }
    // The text, NUL-ended; empty when something did not fit.
    int32_t Termine()
    {
        if (capacite <= 0) return 0;
        if (deborde) longueur = 0;
        dest[longueur] = 0;
        return longueur;
    }
};

// A capital letter by the character table (classes 3 and 4).
inline bool EstMajusculeMR(unsigned char c)
{
    const unsigned char k = ClasseCar(static_cast<char>(c));
    return k == 3 || k == 4;
}

inline bool TexteFinitPar(const char* texte, const char* fin)
{
    if (texte == nullptr) return false;
    const size_t n = std::strlen(texte);
    const size_t m = std::strlen(fin);
    return n >= m && std::memcmp(texte + n - m, fin, m) == 0;
}

}  // namespace

// ---------------------------------------------------------------------------
// Life cycle

void Mot::RetablisEtatInitial()
{
    // A reading attached to a main word is restored through it.
    Mot* principal = monMotPrincipal;
    for (int i = 0; principal != nullptr && principal != this && i < kProfondeurMotPrincipal; ++i) {
        if (principal->monMotPrincipal == nullptr || principal->monMotPrincipal == principal) {
            principal->RetablisEtatInitial();
            return;
        }
        principal = principal->monMotPrincipal;
    }
    monEtatMorphoInitial = EtatMorphoFigeAvecVariantes();
    monDebut = monDebutInitial;
    maFin = maFinInitiale;
    monEtatMorpho = monEtatMorphoInitial;
    for (int i = 1; i < kNbListesDetections; ++i)
        if (mesListesDetections[i] != nullptr) mesListesDetections[i]->Vide();
    MetsLienAnalyse(nullptr);
    if (maFormeFigee != nullptr) maFormeEcrite = maFormeFigee;
    if (maFormeMinusculeFigee != nullptr) maFormeMinuscule = maFormeMinusculeFigee;
    mesDrapeauxAnalyse &= static_cast<uint8_t>(~1u);
    mesDrapeauxDetection = static_cast<uint16_t>(mesDrapeauxDetectionInitiaux);
    monObjetAssocie = nullptr;
    monDonneeExterne = nullptr;
    mesIndicateursAnalyse &= ~kIndicateursEffaces;
    // The blanks a spacing correction of the analysis fixed go with the
    // analysis: the text's own are read again by the next one.
    monEspacement = 0;
    MetsGenreFige(static_cast<uint8_t>(DonneGenreCourant()));
    MetsNombreFige(static_cast<uint8_t>(DonneNombreCourant()));
    MetsGenreAccord(DonneGenreFige());
    MetsNombreAccord(DonneNombreFige());
    monDouble = nullptr;
}

uint32_t Mot::EtatMorphoFigeAvecVariantes() const
{
    // The variant bits that Fige kept.
    return (monEtatMorphoInitial & ~(kBitVariante4096 | kBitVariante64)) |
           ((mesDrapeauxEtat & 0x80) != 0 ? kBitVariante4096 : 0) | ((mesDrapeauxEtat2 & 1) != 0 ? kBitVariante64 : 0);
}

void Mot::ReinitialiseMorphologie()
{
    // A fresh reading's state word is the one it was made with; a reading
    // fixed since may have been narrowed: it takes its fixed state again.
    if (EstFige()) monEtatMorpho = EtatMorphoFigeAvecVariantes();
    MetsFige(false);
    Fige();
}

bool Mot::VarieEntreAccords(uint16_t genre, uint16_t nombre, bool* decide) const
{
    return !DonneInfoMorpho2(genre, nombre, decide);
}

void Mot::AttacheA(Mot* autre)
{
    if (autre == nullptr || autre == this) return;
    autre->monMotPrincipal = this;
    autre->MetsDebut(monDebut);
    autre->MetsFin(maFin);

    // What the other reading keeps of its own morphology.
    const uint16_t genrePropre = autre->DonneGenreCourant();
    const uint8_t genreFigePropre = autre->DonneGenreFige();
    const uint16_t nombrePropre = autre->DonneNombreCourant();
    const uint8_t nombreFigePropre = autre->DonneNombreFige();
    const uint8_t genreAccordPropre = autre->DonneGenreAccord();
    const uint8_t nombreAccordPropre = autre->DonneNombreAccord();
    const uint32_t variantesPropres = autre->monEtatMorpho & (kBitVariante4096 | kBitVariante64);

    autre->monEtatMorpho = monEtatMorpho;
    autre->monEtatMorphoInitial = monEtatMorphoInitial;
    autre->mesDrapeauxLecture = mesDrapeauxLecture;
    autre->mesDrapeauxMorpho = mesDrapeauxMorpho;
    autre->monAccordMorpho = monAccordMorpho;
    autre->monEcart = monEcart;
    autre->mesDrapeauxAnalyse = mesDrapeauxAnalyse;
    autre->mesDrapeauxEtat = mesDrapeauxEtat;
    autre->mesDrapeauxEtat2 = mesDrapeauxEtat2;
    autre->mesMarquesB = mesMarquesB;
    autre->mesMarquesForme = mesMarquesForme;
    autre->monLienAnalyse = monLienAnalyse;
    if (!autre->EstFormeVerbale()) {
        const bool nominal = autre->EstNominalOrdinaire();
        if (!(nominal && autre->EstGenreVariable() && genrePropre != 3)) {
            autre->MetsGenreCourant(genrePropre);
            autre->MetsGenreFige(genreFigePropre);
            autre->MetsGenreAccord(genreAccordPropre);
        }
        if (!(nominal && autre->EstNombreVariable() && nombrePropre != 3)) {
            autre->monEtatMorpho = (autre->monEtatMorpho & ~(3u << 7)) | ((nombrePropre & 3u) << 7);
            autre->MetsNombreFige(nombreFigePropre);
            autre->MetsNombreAccord(nombreAccordPropre);
        }
    }
    autre->monEtatMorpho = (autre->monEtatMorpho & ~(kBitVariante4096 | kBitVariante64)) | variantesPropres;
    autre->MetsPoids(monPoids);
    autre->MetsDrapeauAnalyse1(true);

    const uint8_t casse = DonneCasse() == DonneCasseLexie() ? autre->DonneCasseLexie() : DonneCasse();
    autre->MetsCasse(casse);
    if (ServicesAnalexMot* analex = DonneServicesAnalexMot(autre->maLexie)) analex->AppliqueCasse(autre, false);

    if (AIndicateurs(kIndicateurNegation)) {
        autre->MetsIndicateurs(kIndicateurNegation, true);
        typContexte contexte;
        contexte.AjouteTexte("Sans \vGne\vg (à gauche), cette construction est plutôt familière."_mr);
        autre->SignaleDetectionListe1(26, 2, 87, &contexte, 532, 1, 0);
    }
}

// ---------------------------------------------------------------------------
// Detections moved between readings

void Mot::PropageMarqueDetection(Mot* voisin)
{
    if (voisin == nullptr) return;
    if (voisin->AIndicateurs(32)) {
        if (!AEtatBit2() || !ATrait(1228)) return;
        Liste* liste = voisin->mesListesDetections[2];
        if (liste == nullptr) return;
        liste->EnleveSi(
            [](void* valeur, void*) {
                const auto* d = static_cast<const typDetection*>(valeur);
                return d != nullptr && DonneSorteDetection(d->monNoDetection) == 2;
            },
            nullptr);
        return;
    }
    MetsIndicateur64();
}

void Mot::FusionneDetections(Mot* autre)
{
    if (autre == nullptr || autre == this || !EstModifie()) return;
    AjouteDetectionsDe(autre);
    autre->MetsIndicateurs(256, true);
}

void Mot::AjouteDetectionsDe(const Mot* autre)
{
    if (autre == nullptr || autre == this || autre->mesListesDetections[1] == nullptr) return;
    if (Liste* liste = ListeDetectionsPourAjout(1)) liste->AjouteFin(*autre->mesListesDetections[1]);
}

// ---------------------------------------------------------------------------
// Forms

bool Mot::ContientApostrophes() const
{
    // The written text of the tokens: the form as it was last fixed.
    const char* texte = maFormeFigee != nullptr ? maFormeFigee : maFormeEcrite;
    if (texte == nullptr) return false;
    for (const char* p = texte; *p != 0; ++p) {
        const auto c = static_cast<unsigned char>(*p);
        if (c == kApostropheDroite || c == kApostropheTypo) return true;
    }
    return false;
}

bool Mot::EstFormeElidee() const
{
    const char* f = DonneForme();
    if (f == nullptr || f[0] == 0 || f[1] == 0) return false;
    return segmentation::EstApostrophe(f[std::strlen(f) - 1]);
}

void Mot::HarmoniseApostrophes()
{
    if (maFormeEcrite == nullptr) return;
    const char* texte = maFormeFigee != nullptr ? maFormeFigee : maFormeEcrite;
    bool droite = false;
    bool typo = false;
    for (const char* p = texte; *p != 0; ++p) {
        droite |= static_cast<unsigned char>(*p) == kApostropheDroite;
        typo |= static_cast<unsigned char>(*p) == kApostropheTypo;
    }
    // A text that used straight apostrophes only keeps them.
    if (droite && !typo) return;
    for (char* p = maFormeEcrite; *p != 0; ++p)
        if (static_cast<unsigned char>(*p) == kApostropheDroite) *p = static_cast<char>(kApostropheTypo);
}

char* Mot::DonneFormeCorrigee(char* tampon, int32_t capacite) const
{
    char local[kTailleTamponTexte];
    Redacteur r{tampon != nullptr ? tampon : local, tampon != nullptr ? capacite : kTailleTamponTexte};
    if (monDouble != nullptr && monDouble->maFormeEcrite != nullptr) {
        r.Ajoute(monDouble->maFormeEcrite);
        r.Ajoute(" ");
    }
    const char* forme = maFormeEcrite != nullptr ? maFormeEcrite : "";
    bool minusculeInitiale = false;
    if (AIndicateurs(kIndicateurNegation)) {
        const bool elision = LexieTesteInitiale(maFormeMinuscule, 0);
        const bool majuscules = DonneCasse() == 2;
        const bool capitale = EstMajusculeMR(static_cast<unsigned char>(forme[0]));
        if (majuscules)
            r.Ajoute(elision ? "N’"_mr : "NE ");
        else if (capitale) {
            r.Ajoute(elision ? "N’"_mr : "Ne ");
            minusculeInitiale = true;
        } else
            r.Ajoute(elision ? "n’"_mr : "ne ");
    }
    if (minusculeInitiale && forme[0] != 0) {
        const char c = DonneMinusculeEtCasse(forme[0]);
        r.Ajoute(&c, 1);
        r.Ajoute(forme + 1);
    } else {
        r.Ajoute(forme);
    }
    if (AIndicateurs(kIndicateurVirgule)) r.Ajoute(",");
    const int32_t n = r.Termine();
    if (tampon != nullptr) return tampon;
    Tas* tas = DonneTasMot();
    return tas != nullptr ? tas->CopieChaine(local, static_cast<uint64_t>(n)) : nullptr;
}

// ---------------------------------------------------------------------------
// Queries on semantic codes and on the lemma

bool Mot::ATraitSemantiqueQualifie(uint16_t code, uint16_t qualificatif) const
{
    if (maLexie == nullptr) return false;
    // A qualifier given apart qualifies the base code; otherwise the code is
    // decoded.
    CodeSemantiqueQualifie cherche = DecodeCodeSemantique(code);
    if (qualificatif != 0 && cherche.qualificatif == 0) cherche.qualificatif = qualificatif;
    const SememeLexie* sememes = maLexie->DonneSememes();
    const int32_t n = maLexie->DonneNbSememes();
    for (int32_t i = 0; sememes != nullptr && i < n; ++i) {
        const SememeLexie& s = sememes[i];
        if (s.monTrait == 0 || !maLexie->AccepteSememe(s)) continue;
        const auto q = static_cast<uint16_t>(s.maClasse > 0 ? s.maClasse : 0);
        if (!EstAncetreQualifie(q, s.monTrait, cherche.qualificatif, cherche.base)) continue;
        if (SemantiqueCompatibleGenre(EncodeCodeSemantique(q, s.monTrait))) return true;
    }
    return false;
}

bool Mot::PartageSemantiqueAvec(const Mot* autre) const
{
    if (autre == nullptr || autre->maLexie == nullptr) return false;
    const SememeLexie* sememes = autre->maLexie->DonneSememes();
    const int32_t n = autre->maLexie->DonneNbSememes();
    for (int32_t i = 0; sememes != nullptr && i < n; ++i) {
        const SememeLexie& s = sememes[i];
        if (s.monTrait == 0 || !autre->maLexie->AccepteSememe(s)) continue;
        const auto q = static_cast<uint16_t>(s.maClasse > 0 ? s.maClasse : 0);
        if (ATraitSemantiqueQualifie(EncodeCodeSemantique(q, s.monTrait), 0)) return true;
    }
    return false;
}

bool Mot::FinitParMent() const
{
    const char* lemme = DonneFormeLexie();
    return lemme != nullptr && std::strlen(lemme) > 4 && TexteFinitPar(lemme, "ment");
}

bool Mot::FinitParPointDeuxChiffres() const
{
    const char* lemme = DonneFormeLexie();
    if (lemme == nullptr) return false;
    const size_t n = std::strlen(lemme);
    if (n <= 3) return false;
    const auto chiffre = [](char c) { return c >= '0' && c <= '9'; };
    return lemme[n - 3] == '.' && chiffre(lemme[n - 2]) && chiffre(lemme[n - 1]);
}

bool Mot::ContracteAvec(Mot* article)
{
    if (article == nullptr || article == this) return false;
    Tas* tas = DonneTasMot();
    const char* texte = TexteContraction(IndiceContraction(DonneCategorie() == 5, article->ATrait(1067),
                                                           (article->DonneNombreCourant() & 2) != 0,
                                                           (article->DonneGenreCourant() & 2) != 0));
    if (tas == nullptr || texte == nullptr) return false;
    // The contraction is written over the preposition and its article, so
    // it starts as the text's preposition does: «À le bout» becomes «Au
    // bout», «à le bout» «au bout». Its folded form stays in lower case.
    const size_t n = std::strlen(texte);
    char* minuscule = tas->CopieChaine(texte, n);
    if (minuscule == nullptr) return false;
    char* ecrite = minuscule;
    const ServicesAnalexMot* analex = DonneServicesAnalexMot(maLexie);
    const bool majuscule = FormeCommenceParMajuscule() || (analex != nullptr && !analex->EstSansTexte() &&
                                                           analex->JetonCommenceParMajuscule(DonneDebut()));
    if (majuscule && minuscule[0] >= 'a' && minuscule[0] <= 'z') {
        ecrite = tas->CopieChaine(texte, n);
        if (ecrite == nullptr) return false;
        ecrite[0] = static_cast<char>(ecrite[0] - 'a' + 'A');
    }
    maFormeEcrite = ecrite;
    maFormeMinuscule = minuscule;
    monArticleContracte = article;
    article->maFormeEcrite = ecrite;
    return true;
}

bool Mot::ATraitPourForme(uint16_t code) const
{
    // The trait's value names a row of the form-code bit table; the reading's
    // own form code picks the bit.
    if (!ATrait(code)) return false;
    const int forme = DonneNoFormeConjuguee(DonneModesCourants(), DonneTempsCourants(), DonnePersonnesCourantes(),
                                            DonneGenreCourant(), DonneNombreCourant());
    return LigneFormesContient(DonneValeurTrait(code), forme);
}
