// The pattern and anagram searches of the query interface (InterfaceAnalex.h)
// over the main word list, the personal dictionary and the anagram list,
// merged, de-duplicated and capped, and every written form of a word.

#include <algorithm>
#include <cstring>
#include <memory>
#include <set>
#include <string>
#include <unordered_set>

#include "base/bytes/CAutomateDet.h"
#include "base/bytes/CasseMots.h"
#include "base/containers/Tas.h"
#include "base/io/OptionsAutomate.h"
#include "dictionaries/DonneesFamilles.h"
#include "dictionaries/InterfaceAnalex.h"
#include "dictionaries/Proposition.h"
#include "dictionaries/RechercheDicoAnagrammes.h"
#include "dictionaries/RechercheDicoPerso.h"
#include "dictionaries/RechercheDicoZaduzodu.h"
#include "engine/words/Analex.h"
#include "engine/words/Mot.h"
#include "engine/words/Mot_Verbe.h"

namespace {

// The limits act at different stages: 5000 bounds the merged results, 500 what is kept of the
// anagram list, and the other 500 the records made. The total still counts the distinct results
// beyond this last one.
constexpr std::size_t kMaxResultats = 5000;
constexpr std::size_t kMaxAnagrammes = 500;
constexpr int kMaxRendus = 500;
constexpr int kLongueurResume = 60;
// The buffers the forms go through.
constexpr int kTailleForme = 202;

constexpr std::uint32_t kMarqueTexteCherche = 0x100;

// The searches' option word from the window's: bit 1 from bit 0, bits 2
// and 3 always, bit 4 from bit 2, bit 5 from bit 1, and for the anagrams
// bit 6 from bit 5.
std::uint32_t TraduisOptions(unsigned options, bool anagrammes)
{
    // For example, options 0x05 start at 0x0C, gain 0x02 from bit 0 and 0x10 from bit 2, and give
    // 0x1E.
    std::uint32_t r = 0x04 | 0x08;
    if (options & 0x01) r |= 0x02;
    if (options & 0x04) r |= 0x10;
    if (options & 0x02) r |= 0x20;
    if (anagrammes && (options & 0x20)) r |= 0x40;
    return r;
}

// The results kept once by {representative lexeme, form}.
class Dedoublonnage {
public:
    // True the first time a pair is seen, and remembers it; a second call with the same form
    // answers false. The order of the results thus decides which of two equal entries is kept.
    bool EstNouveau(const bdx::InfoPourFormeDico& f)
    {
        std::u16string cle(f.maForme.Vue());
        // The number is added as two units of 16 bits, 0x00012345 as 0x0001 then 0x2345. This tail
        // always has the same length, so a form and a number cannot be mistaken for another pair.
        cle.push_back(static_cast<char16_t>(f.monNoMotRepresentant >> 16));
        cle.push_back(static_cast<char16_t>(f.monNoMotRepresentant & 0xFFFF));
        return mesCles.insert(std::move(cle)).second;
    }

private:
    std::unordered_set<std::u16string> mesCles;
};

// Keeps the first `max` results in their order, by copying them to a new list that replaces the
// old one.
void Coupe(bdx::ListeInfoPourFormeDico& liste, std::size_t max)
{
    bdx::ListeInfoPourFormeDico r(16);
    for (unsigned long i = 0; i < liste.DonneTaille() && i < max; ++i) r.AjouteFin(liste[i]);
    liste = std::move(r);
}

// Inserts each part of a text (Mac Roman) cut at "/".
void InserePieces(const char* texte, std::set<UniChaine>& sortie)
{
    if (texte == nullptr) return;
    // «beau/bel» gives two forms. Empty pieces, as between two slashes in a row, are skipped, and
    // the set drops repeated ones.
    for (const char* piece = texte; *piece != 0;) {
        const char* fin = std::strchr(piece, '/');
        const std::size_t n = fin != nullptr ? static_cast<std::size_t>(fin - piece) : std::strlen(piece);
        if (n > 0) sortie.insert(UniChaine(piece, UniChaine::kCodageMacRoman, static_cast<int>(n)));
        piece += n;
        if (*piece == '/') ++piece;
    }
}

// The reading of a form under a lexeme number (criterion 1), in `tas`.
Mot* DonneLectureDeLexie(Analex& analex, const char* forme, std::int32_t numero, Tas* tas)
{
    // The reading lives in the pool received and is lost when that pool is emptied, so the caller
    // must finish with it first.
    Analex::ArgumentDonneMot argument;
    argument.noLexie = numero;
    return analex.DonneMot(forme, static_cast<int>(std::strlen(forme)), 1, &argument, 6, tas);
}

}  // namespace

// The main list comes first and the personal dictionary fills what room is left, then duplicates
// are removed. False means a text that is not a pattern, with both counts at 0. The records added
// to the output belong to the caller.
bool InterfaceAnalex::ChercheMotif(const UniChaine& motif, unsigned options, bool faisListe, ListeMotsResultat* sortie,
                                   int* rendus, int* total)
{
    char tampon[bdx::RechercheDicoPerso::kTailleTexte];
    motif.PreteCString(UniChaine::kCodageMacRoman, sizeof tampon, tampon);
    if (!CAutomateDet::EstMotifDeRecherche(tampon)) {
        if (rendus != nullptr) *rendus = 0;
        if (total != nullptr) *total = 0;
        return false;
    }
    // A caller that asks only whether the pattern is valid stops here; the counts are not written
    // in this case.
    if (!faisListe) return true;
    InitialiseRecherches();
    const std::uint32_t drapeaux = TraduisOptions(options, false);
    bdx::ListeInfoPourFormeDico resultats(16);
    if (maRechercheDicoZaduzodu && maRechercheDicoZaduzodu->EstOuvert())
        maRechercheDicoZaduzodu->ChercheMot(motif, resultats, drapeaux, kMaxResultats);
    Coupe(resultats, kMaxResultats);
    if (resultats.DonneTaille() < kMaxResultats && maRechercheDicoPerso) {
        bdx::ListeInfoPourFormeDico perso(16);
        maRechercheDicoPerso->ChercheMotif(motif, perso, drapeaux, kMaxResultats);
        for (unsigned long i = 0; i < perso.DonneTaille() && resultats.DonneTaille() < kMaxResultats; ++i)
            resultats.AjouteFin(perso[i]);
    }
    // The main list's results stand first, so when a personal entry has the same form and
    // representative, the main one is kept.
    Dedoublonnage vus;
    int produits = 0, gardes = 0;
    for (unsigned long i = 0; i < resultats.DonneTaille(); ++i) {
        if (!vus.EstNouveau(resultats[i])) continue;
        ++gardes;
        // The loop goes on past the limit in order to finish the total: 700 distinct results give
        // 500 returned and 700 in all.
        if (produits >= kMaxRendus) continue;
        const std::unique_ptr<bdx::Proposition> p = PropositionDeForme(resultats[i]);
        if (sortie != nullptr) sortie->push_back(PropositionVersMotResultat(*p));
        ++produits;
    }
    if (rendus != nullptr) *rendus = produits;
    if (total != nullptr) *total = gardes;
    return true;
}

// Separates the letters from the jokers, searches the anagram list and the personal dictionary,
// then sorts, removes duplicates and fills the records, the counts and the summary in one pass.
// Each output is optional. Records are added after those already in the list, and the caller owns
// them.
bool InterfaceAnalex::ChercheAnagrammes(const UniChaine& texte, unsigned options, ListeMotsResultat* sortie,
                                        int* rendus, int* total, UniChaine* resume)
{
    // The jokers are budgets: «&» a vowel more, «#» a consonant more, «?» a
    // letter more.
    std::u16string lettres;
    int voyelles = 0, consonnes = 0, jokers = 0;
    for (const char16_t c : texte.Vue()) {
        if (c == u'&')
            ++voyelles;
        else if (c == u'#')
            ++consonnes;
        else if (c == u'?')
            ++jokers;
        else
            lettres.push_back(c);
    }
    InitialiseRecherches();
    bdx::OptionsAutomate o;
    o.drapeaux = TraduisOptions(options, true);
    // The budgets are stored on 8 bits, so they are capped first: without this, 256 jokers would
    // become 0.
    o.nbVoyellesAjoutees = static_cast<std::uint8_t>(std::min(voyelles, 255));
    o.nbConsonnesAjoutees = static_cast<std::uint8_t>(std::min(consonnes, 255));
    o.nbLettresAjoutees = static_cast<std::uint8_t>(std::min(jokers, 255));
    // Here 0x08 permits two deletions and 0x10 two additions. RechercheAnagrammes has already
    // exchanged these two bits when the call comes through it.
    o.nbSuppressionsPermises = (options & 0x08) != 0 ? 2 : 0;
    o.nbAjoutsPermis = (options & 0x10) != 0 ? 2 : 0;
    bdx::ListeInfoPourFormeDico resultats(16);
    if (maRechercheDicoAnagrammes && maRechercheDicoAnagrammes->EstOuvert())
        maRechercheDicoAnagrammes->Recherche(
            UniChaine(reinterpret_cast<const UniChar*>(lettres.data()), static_cast<int>(lettres.size())), resultats, o,
            o.nbVoyellesAjoutees, kMaxAnagrammes);
    Coupe(resultats, kMaxAnagrammes);
    // Then the person's own words, on the text as given (its jokers make
    // the pool's own).
    if (resultats.DonneTaille() < kMaxResultats && maRechercheDicoPerso) {
        bdx::ListeInfoPourFormeDico perso(16);
        maRechercheDicoPerso->ChercheAnagrammes(texte, perso, o, kMaxResultats);
        for (unsigned long i = 0; i < perso.DonneTaille() && resultats.DonneTaille() < kMaxResultats; ++i)
            resultats.AjouteFin(perso[i]);
    }

    std::vector<bdx::InfoPourFormeDico> tries;
    tries.reserve(resultats.DonneTaille());
    for (unsigned long i = 0; i < resultats.DonneTaille(); ++i) tries.push_back(resultats[i]);
    // The order goes down to the frequency, so that the result does not depend on which source
    // gave a form. Duplicates share form and representative, and the one with the lowest lexeme
    // number is kept.
    std::sort(tries.begin(), tries.end(), [](const bdx::InfoPourFormeDico& a, const bdx::InfoPourFormeDico& b) {
        if (a.maForme != b.maForme) return a.maForme < b.maForme;
        if (a.monNoMot != b.monNoMot) return a.monNoMot < b.monNoMot;
        if (a.monNoMotRepresentant != b.monNoMotRepresentant) return a.monNoMotRepresentant < b.monNoMotRepresentant;
        return a.maFreq < b.maFreq;
    });

    if (rendus != nullptr) *rendus = 0;
    if (total != nullptr) *total = 0;
    if (resume != nullptr) resume->Vide();
    std::u16string texteResume;
    std::set<std::u16string> formesResume;
    Dedoublonnage vus;
    // The list may already hold the caller's records; this position lets the cleanup below remove
    // only those of this search.
    const std::size_t debutSortie = sortie != nullptr ? sortie->size() : 0;
    int produits = 0, gardes = 0;
    bool seulementLuiMeme = true;
    for (const bdx::InfoPourFormeDico& f : tries) {
        if (!vus.EstNouveau(f)) continue;
        ++gardes;
        if (produits >= kMaxRendus) continue;
        // Compared with the text as typed, jokers included, so a form found by means of a joker is
        // not taken for the word itself.
        const bool luiMeme = f.maForme == texte;
        if (sortie != nullptr) {
            const std::unique_ptr<bdx::Proposition> p = PropositionDeForme(f);
            MotResultat* r = PropositionVersMotResultat(*p);
            // The mask is replaced: the hidden and personal marks set by PropositionDeForme are
            // dropped, and only the mark of the searched word remains.
            r->masqueFormat = luiMeme ? kMarqueTexteCherche : 0;
            sortie->push_back(r);
        }
        seulementLuiMeme = seulementLuiMeme && luiMeme;
        // The length is tested before a form is added and the form goes in whole, so the summary
        // can pass 60 characters: at 58 one more is still added, at 60 none.
        if (resume != nullptr && texteResume.size() < static_cast<std::size_t>(kLongueurResume)) {
            const std::u16string forme(f.maForme.Vue());
            // One form may come back under several representatives; this set keeps it from
            // appearing twice in the summary.
            if (formesResume.insert(forme).second) {
                if (!texteResume.empty()) texteResume += u", ";
                texteResume += forme;
            }
        }
        ++produits;
    }
    // Also true when nothing was found, since the flag starts true and no form changed it; the
    // cleanup then has nothing to remove.
    if (seulementLuiMeme) {
        // A word that is only its own anagram has none.
        if (sortie != nullptr) {
            for (std::size_t i = debutSortie; i < sortie->size(); ++i) delete (*sortie)[i];
            sortie->resize(debutSortie);
        }
        produits = gardes = 0;
        texteResume.clear();
    }
    if (rendus != nullptr) *rendus = produits;
    if (total != nullptr) *total = gardes;
    if (resume != nullptr)
        *resume = UniChaine(reinterpret_cast<const UniChar*>(texteResume.data()), static_cast<int>(texteResume.size()));
    return true;
}

// Gathers the items of trait 42, then those of trait 31, in the order of the text. Items are
// separated by the byte 0x0B, empty ones are skipped and repeated ones are kept. A null reading
// gives an empty list.
bdx::ListeT<UniChaine> InterfaceAnalex::DonneVariantes(Mot* lecture)
{
    bdx::ListeT<UniChaine> variantes(16);
    if (lecture == nullptr) return variantes;
    for (const std::uint16_t trait : {42, 31}) {
        if (!lecture->ATrait(trait)) continue;
        const char* valeur = lecture->DonneValeurTraitTexte(trait);
        if (valeur == nullptr) continue;
        for (const char* item = valeur; *item != 0;) {
            const char* fin = std::strchr(item, 0x0B);
            const std::size_t n = fin != nullptr ? static_cast<std::size_t>(fin - item) : std::strlen(item);
            if (n > 0) variantes.AjouteFin(UniChaine(item, UniChaine::kCodageMacRoman, static_cast<int>(n)));
            item += n;
            if (*item == 0x0B) ++item;
        }
    }
    return variantes;
}

// Two kinds of readings give forms: categories 45 to 150 by gender and number, and verb forms by
// conjugation. Any other reading adds nothing. The set removes the many forms that come out the
// same.
void InterfaceAnalex::AjouteFlexionsLecture(Mot* lecture, std::set<UniChaine>& sortie)
{
    if (lecture == nullptr) return;
    char tampon[Mot::kTailleTamponTexte];
    const std::uint16_t categorie = lecture->DonneCategorieLexie();
    if (categorie >= 45 && categorie <= 150) {
        // The two tables are read together and give the pairs (1,1), (2,1), (1,2) and (2,2). With
        // two options each, that makes 8 requests.
        static constexpr std::uint16_t kGenres[4] = {1, 2, 1, 2};
        static constexpr std::uint16_t kNombres[4] = {1, 1, 2, 2};
        for (int a = 0; a < 4; ++a)
            for (const std::uint16_t o : {std::uint16_t{0x1800}, std::uint16_t{0x840}}) {
                // Emptied before each request, so one that writes nothing does not bring back the
                // previous form.
                tampon[0] = 0;
                lecture->DonneFormeFlechieNominale(0, kGenres[a], kNombres[a], 0, o, tampon);
                InserePieces(tampon, sortie);
            }
        for (const std::uint16_t trait : {19, 18})
            if (lecture->ATrait(trait)) InserePieces(lecture->DonneValeurTraitTexte(trait), sortie);
    } else if (auto* verbe = dynamic_cast<Mot_Verbe*>(lecture); verbe != nullptr && lecture->EstFormeVerbale()) {
        // Codes 0 to 50 under two options make 102 requests. A code without a form leaves the
        // length at 0 and is passed over.
        for (int code = 0; code <= 50; ++code)
            for (const std::uint16_t o : {std::uint16_t{0x1804}, std::uint16_t{0x844}}) {
                std::int32_t n = 0;
                verbe->FormeConjuguee(tampon, kTailleForme, &n, 0, 0, 0, 0, 0, code, o);
                if (n > 0) InserePieces(tampon, sortie);
            }
    }
}

// Adds a form, its variants, its elided form and its inflections, provided that the form has a
// reading under this number; otherwise nothing is added. The result is true in every case, so it
// does not tell whether something was found.
bool InterfaceAnalex::AjouteFormesLexie(std::int32_t numero, const UniChaine& forme, std::int32_t arret,
                                        std::set<UniChaine>& sortie)
{
    Analex* analex = DonneAnalex();
    if (analex == nullptr) return true;
    char texte[kTailleForme];
    forme.PreteCString(UniChaine::kCodageMacRoman, sizeof texte, texte);
    // Created if needed but not emptied here: the call for a variant uses the same pool while the
    // reading of the caller above is still in use.
    if (!monTasListeChaineRecherche) monTasListeChaineRecherche = std::make_unique<Tas>(512, 512);
    Mot* lecture = DonneLectureDeLexie(*analex, texte, numero, monTasListeChaineRecherche.get());
    if (lecture == nullptr) return true;
    // One level of variants only.
    if (numero != arret) {
        const bdx::ListeT<UniChaine> variantes = DonneVariantes(lecture);
        // The number is passed as `arret` too, so the test above is false in the inner call and a
        // variant does not look for variants of its own, which could lead back to the first form.
        for (unsigned long i = 0; i < variantes.DonneTaille(); ++i)
            AjouteFormesLexie(numero, variantes[i], numero, sortie);
    }
    sortie.insert(forme);
    if (lecture->ATrait(1228)) {
        // The elided form: the last character (two for «moi», «toi»; none
        // of «y») replaced by the apostrophe.
        std::u16string f(forme.Vue());
        // Examples: «le» gives «l’», «moi» gives «m’», and «y» gives «y’». The length test below
        // leaves out a form that would have nothing before the apostrophe.
        const std::size_t retire = (f == u"moi" || f == u"toi") ? 2 : (f == u"y" ? 0 : 1);
        if (f.size() > retire) {
            f.resize(f.size() - retire);
            f.push_back(u'\u2019');
            sortie.insert(UniChaine(reinterpret_cast<const UniChar*>(f.data()), static_cast<int>(f.size())));
        }
    }
    AjouteFlexionsLecture(lecture, sortie);
    return true;
}

// Gathers the canonical form, the related lexemes, then the variants of the word, all through
// AjouteFormesLexie. The set is added to, not cleared. A record without a reading adds nothing,
// which DonneFormes uses to fall back on the record's own forms.
void InterfaceAnalex::DonneToutesLesFormes(MotResultat& resultat, std::set<UniChaine>& sortie)
{
    // The readings of the forms asked live in a pool of their own, emptied
    // at each call.
    if (!monTasListeChaineRecherche)
        monTasListeChaineRecherche = std::make_unique<Tas>(512, 512);
    else
        monTasListeChaineRecherche->Vide();
    ValideMotResultat(resultat);
    Mot* base = resultat.leMot;
    if (base == nullptr) return;
    char tampon[Mot::kTailleTamponTexte];
    tampon[0] = 0;
    base->DonneFormeCanonique(0x1000, tampon);
    const UniChaine canonique(tampon, UniChaine::kCodageMacRoman);
    const std::int32_t n = base->DonneNoLexie();
    // Number and `arret` are equal, so this call does not look for variants; the last loop of the
    // method adds them.
    AjouteFormesLexie(n, canonique, n, sortie);
    // The related lexemes: items of a 6-character number and a form.
    if (base->ATrait(45)) {
        const char* valeur = base->DonneValeurTraitTexte(45);
        for (const char* item = valeur != nullptr ? valeur : ""; *item != 0;) {
            const char* fin = std::strchr(item, 0x0B);
            const std::size_t lg = fin != nullptr ? static_cast<std::size_t>(fin - item) : std::strlen(item);
            // An item must have something after its 6 characters. «001234chat» gives number 1234
            // and form «chat»; characters other than digits are ignored in the number.
            if (lg > 6) {
                const std::string chiffres(item, 6);
                const UniChaine forme(item + 6, UniChaine::kCodageMacRoman, static_cast<int>(lg - 6));
                const bool negatif = chiffres.find('-') != std::string::npos;
                std::int32_t numero = 0;
                for (const char c : chiffres)
                    if (c >= '0' && c <= '9') numero = numero * 10 + (c - '0');
                // A minus sign rejects the item, and so does a form equal to the canonical one,
                // already handled. Number 0 stands for the word's own lexeme.
                if (!negatif && !(forme == canonique)) AjouteFormesLexie(numero >= 1 ? numero : n, forme, n, sortie);
            }
            item += lg;
            if (*item == 0x0B) ++item;
        }
    }
    const bdx::ListeT<UniChaine> variantes = DonneVariantes(base);
    for (unsigned long i = 0; i < variantes.DonneTaille(); ++i) AjouteFormesLexie(n, variantes[i], n, sortie);
}

void InterfaceAnalex::DonneFormes(const MotResultat& mot, std::set<UniChaine>& formes)
{
    // The record received is const, while the search validates its record and may change it; it
    // therefore works on a copy.
    MotResultat copie = mot;
    const std::size_t avant = formes.size();
    DonneToutesLesFormes(copie, formes);
    // Without a reading, the record's own forms.
    if (formes.size() == avant) InterfaceAnalexAbs::DonneFormes(mot, formes);
}

// Inflects a text, or the record's canonical form when the text is null or empty, and gives the
// result the case of the record's word. The forms are added to the output without clearing it, and
// `nb` counts those added by this call.
void InterfaceAnalex::DonneFlexions(MotResultat& resultat, const UniChaine* texte, std::int32_t numero, int* nb,
                                    std::list<UniChaine>& sortie)
{
    if (nb != nullptr) *nb = 0;
    // The old reading is dropped first, so the validation cannot rely on it and has to find one
    // again.
    resultat.leMot = nullptr;
    ValideMotResultat(resultat);
    UniChaine t = texte != nullptr ? *texte : UniChaine();
    if (t.EstVide()) t = UniChaine(resultat.fCanon, UniChaine::kCodageMacRoman);
    Analex* analex = DonneAnalex();
    if (t.EstVide() || analex == nullptr) return;
    char forme[kTailleForme];
    t.PreteCString(UniChaine::kCodageMacRoman, sizeof forme, forme);
    // Each call's readings in a pool of their own, emptied first.
    if (!monTasFlexion)
        monTasFlexion = std::make_unique<Tas>(512, 512);
    else
        monTasFlexion->Vide();
    // Number 0 means the record's own lexeme.
    Mot* lecture = DonneLectureDeLexie(*analex, forme, numero != 0 ? numero : resultat.noMot, monTasFlexion.get());
    if (lecture == nullptr) return;
    // Collected in a set first, so each form is converted and counted once although several
    // requests give it.
    std::set<UniChaine> flexions;
    AjouteFlexionsLecture(lecture, flexions);
    // The forms take the case of the record's word, unless it is irregular.
    const unsigned char casse =
        DonneCasse(resultat.mot, nullptr, static_cast<std::int32_t>(strnlen(resultat.mot, MotResultat::kTailleTexte)));
    // With an irregular case nothing is returned, and the count stays at 0.
    if (casse == 4) return;
    for (const UniChaine& f : flexions) {
        char tampon[kTailleForme];
        f.PreteCString(UniChaine::kCodageMacRoman, sizeof tampon, tampon);
        const auto n = static_cast<std::int32_t>(std::strlen(tampon));
        ConvertisCasse(tampon, tampon, n, casse);
        sortie.push_back(UniChaine(tampon, UniChaine::kCodageMacRoman, n));
        if (nb != nullptr) ++*nb;
    }
}

// Takes the text and number from the other record, but the case from the first: `resultat` decides
// how the forms are written. If the other has number 0, the first one's number is used.
void InterfaceAnalex::DonneFlexions(MotResultat& resultat, const MotResultat& autre, int* nb,
                                    std::list<UniChaine>& sortie)
{
    const UniChaine canonique(autre.fCanon, UniChaine::kCodageMacRoman);
    DonneFlexions(resultat, &canonique, autre.noMot, nb, sortie);
}

void InterfaceAnalex::DonneFlexions(MotResultat& resultat, const UniChaine& texte, std::int32_t numero, int* nb,
                                    std::list<UniChaine>& sortie)
{
    DonneFlexions(resultat, &texte, numero, nb, sortie);
}

// The output is cleared only once a reading is found; without one, the caller's set keeps its
// former content. A reading without trait 45 leaves the set empty.
void InterfaceAnalex::DonneFormesLiees(MotResultat& resultat, std::set<UniChaine>& sortie)
{
    ValideMotResultat(resultat);
    Mot* lecture = resultat.leMot;
    if (lecture == nullptr) return;
    sortie.clear();
    const char* valeur = lecture->ATrait(45) ? lecture->DonneValeurTraitTexte(45) : nullptr;
    for (const char* item = valeur != nullptr ? valeur : ""; *item != 0;) {
        const char* fin = std::strchr(item, 0x0B);
        const std::size_t n = fin != nullptr ? static_cast<std::size_t>(fin - item) : std::strlen(item);
        if (n > 0) sortie.insert(UniChaine(item, UniChaine::kCodageMacRoman, static_cast<int>(n)));
        item += n;
        if (*item == 0x0B) ++item;
    }
}

// Adds the members of one row to the set without clearing it. A row out of range adds nothing,
// which DonneFamilles takes for a family without members.
void InterfaceAnalex::DonneNumerosZaduzodu06(std::int32_t ligne, std::set<int>& sortie)
{
    const DonneesFamilles* familles = DonneDonneesFamilles();
    // The sign is tested before the conversion to unsigned, which would turn -1 into a very large
    // index.
    if (ligne < 0 || static_cast<unsigned long>(ligne) >= familles->mesFamilles.DonneTaille()) return;
    const DonneesFamilles::ListeLexies& membres = familles->mesFamilles[static_cast<unsigned long>(ligne)];
    for (unsigned long i = 0; i < membres.DonneTaille(); ++i) sortie.insert(membres[i]);
}
