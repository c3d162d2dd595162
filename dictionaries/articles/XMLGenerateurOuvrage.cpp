/*
 * Appends an article's markup to monTexte, which the entry point of a subclass empties first,
 * together with monNbSurlignages. Running text goes through EcrisTexte: Echappe makes it fit for
 * XML, then the result is scanned for the forms that MetsFormeASurligner or MetsFormesDesMots left
 * in mesFormesMarquees. Opening and closing are separate calls, so each opening needs its
 * counterpart, in reverse order, and maPosition has to keep its value from DebuteDocument to
 * TermineDocument. The static functions leave the article alone: they escape, cut and measure
 * text, and build links or take them apart by prefix.
 */
#include "dictionaries/articles/XMLGenerateurOuvrage.h"

#include <algorithm>
#include <array>
#include <set>
#include <string>
#include <string_view>
#include <utility>

#include "base/constants/VocabulaireArticles.h"
#include "base/text/UniCaractere.h"
#include "engine/lexicon/ServicesArticles.h"
#include "settings/Prefs.h"

namespace {

// The comparison of a marked form with the text: case and blanks and
// punctuation alike, accents and ligatures counted.
constexpr int kOptionsSurlignage = UniChaine::kOptionCasse | UniChaine::kOptionBlancsEtPonct;
// Link numbers saturate past nine digits.
constexpr int kNombreLienMax = 999999999;

// A character XML does not admit in a document: the control characters
// but tab, line feed and carriage return, and U+FFFE and U+FFFF.
bool HorsXML(UniChar c)
{
    // Surrogates pass: c is one UTF-16 unit, and a character above U+FFFF arrives as two of them.
    return (c < 0x20 && c != 0x09 && c != 0x0A && c != 0x0D) || c == 0xFFFE || c == 0xFFFF;
}

UniChaine Depuis(std::u16string_view texte)
{
    return UniChaine(texte.data(), static_cast<int>(texte.size()));
}

// UniCaractere::EstSeparateurDeMots, read from a table for the first 256
// units (the running texts are mostly of them): the writer asks it of
// nearly every character. The loops take the table once.
class Separateurs {
public:
    static const Separateurs& Donne()
    {
        // Built on the first call and shared afterwards; the initialisation of a local static runs
        // once even when several threads arrive together.
        static const Separateurs kSeparateurs;
        return kSeparateurs;
    }
    // Units from 256 up go to the full test, so the index stays inside the table.
    bool Est(UniChar c) const { return c < mesPremiers.size() ? mesPremiers[c] : UniCaractere::EstSeparateurDeMots(c); }

private:
    Separateurs()
    {
        for (unsigned u = 0; u < mesPremiers.size(); ++u)
            mesPremiers[u] = UniCaractere::EstSeparateurDeMots(static_cast<UniChar>(u));
    }
    std::array<bool, 256> mesPremiers{};
};

// Calls `mot` (first, one past the last) for each word of a marked-up text
// in order: runs of characters other than separators, "&", "<" and ">",
// outside tags (a "<" left open makes the rest one tag) and entities (a "&"
// without its ";" is passed alone).
template <class Fonction>
void ParcoursMots(std::u16string_view v, Fonction&& mot)
{
    const Separateurs& separateurs = Separateurs::Donne();
    const std::size_t n = v.size();
    std::size_t i = 0;
    while (i < n) {
        const UniChar c = v[i];
        if (c == u'<' || c == u'&') {
            const std::size_t fin = v.find(c == u'<' ? u'>' : u';', i + 1);
            // In "a&amp;b" the "&" at 1 finds its ";" at 5 and the scan resumes at 6, which gives
            // the words 0 to 1 and 6 to 7.
            i = fin != std::u16string_view::npos ? fin + 1 : c == u'<' ? n : i + 1;
            continue;
        }
        if (c == u'>' || separateurs.Est(c)) {
            ++i;
            continue;
        }
        // The character at debut has already passed every test of the loop below, so a word holds
        // at least one character and the outer loop moves forward.
        const std::size_t debut = i;
        while (i < n && v[i] != u'<' && v[i] != u'>' && v[i] != u'&' && !separateurs.Est(v[i])) ++i;
        mot(static_cast<int>(debut), static_cast<int>(i));
    }
}

// The first characters of an occurrence and a form under the marking's
// comparison; two ASCII letters compare by their lower case alone.
bool PremiersEgaux(UniChar a, UniChar b)
{
    const auto lettre = [](UniChar c) { return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z'); };
    // Bit 0x20 turns an ASCII capital into its small letter. The letter test has to come first:
    // "[" (0x5B) and "{" (0x7B) differ by that bit alone and would pass as equal.
    if (lettre(a) && lettre(b)) return (a | 0x20) == (b | 0x20);
    return UniChaine::UniCarEgalOption(a, b, kOptionsSurlignage);
}

// The link of an entry: the prefix, its numbers and its percent-escaped
// written form ("&" escaped too).
UniChaine LienEntree(const UniChaine& prefixe, const RefEntree& entree)
{
    static const UniChaine kAEchapper(u"&", 1);
    // Format takes its texts by address, so the escaped word needs a named local that lives
    // through the call.
    const UniChaine mot = entree.mot.DonneChaineEchappayPourcent(UniChaine(), kAEchapper);
    UniChaine lien;
    lien.Format(XMLVocOuvrage::kFormatLienEntree, &prefixe, entree.noMot, entree.noCateg, &mot);
    return lien;
}

// The value of the leading decimal digits of `texte`, 0 without any,
// saturated past nine digits.
int LisNombre(std::u16string_view texte)
{
    long long valeur = 0;
    for (const UniChar c : texte) {
        if (c < u'0' || c > u'9') break;
        // Clamping at each digit keeps the next product under ten thousand million, well within
        // long long. With "12345678901" the tenth digit gives 1234567890, cut to 999999999, and
        // the eleventh is cut back to the same value.
        valeur = std::min<long long>(valeur * 10 + (c - u'0'), kNombreLienMax);
    }
    return static_cast<int>(valeur);
}

// The rest of the link after the prefix; false when the link lacks it.
bool Reste(const UniChaine& lien, const UniChaine& prefixe, std::u16string_view& reste)
{
    // On false, reste is left as it was, so callers test the result before reading it. On true it
    // views the characters of lien, which must outlive it.
    if (!lien.CommencePar(prefixe)) return false;
    reste = lien.Vue().substr(static_cast<std::size_t>(prefixe.Longueur()));
    return true;
}

// The three parts of an entry link after its prefix: number "_" number "_"
// word; a missing "_" leaves the later parts absent.
struct PartiesEntree {
    int noMot = 0;
    int noCateg = 0;
    UniChaine mot;
};

// After the prefix, "7_2_a_b" gives 7, 2 and "a_b": the first two "_" separate, later ones belong
// to the word. "7_2" gives 7, then 0 and no word, and "7" alone leaves all three at their
// defaults. The word comes back as the link holds it, percent escapes included.
PartiesEntree LisEntree(const UniChaine& lien, const UniChaine& prefixe)
{
    PartiesEntree p;
    std::u16string_view reste;
    if (!Reste(lien, prefixe, reste)) return p;
    const std::size_t premier = reste.find(u'_');
    if (premier == std::u16string_view::npos) return p;
    p.noMot = LisNombre(reste.substr(0, premier));
    const std::size_t second = reste.find(u'_', premier + 1);
    if (second == std::u16string_view::npos) return p;
    p.noCateg = LisNombre(reste.substr(premier + 1, second - premier - 1));
    p.mot = Depuis(reste.substr(second + 1));
    return p;
}

}  // namespace

XMLGenerateurOuvrage::XMLGenerateurOuvrage(const UniChaine& vedette) : maVedette(vedette) {}

XMLGenerateurOuvrage::XMLGenerateurOuvrage(const UniChaine& vedette, const UniChaine& categorie,
                                           const UniChaine& categorieAbregee)
    : maVedette(vedette), maCategorie(categorie), maCategorieAbregee(categorieAbregee)
{}

XMLGenerateurOuvrage::~XMLGenerateurOuvrage() = default;

void XMLGenerateurOuvrage::MetsFormeASurligner(const UniChaine& forme)
{
    mesFormesMarquees.clear();
    if (!forme.EstVide()) mesFormesMarquees.push_back({false, forme});
}

void XMLGenerateurOuvrage::MetsFormesDesMots(InterfaceAnalexAbs* interface,
                                             const std::vector<InterfaceAnalexAbs::MotResultat*>& mots, bool masquer)
{
    // Emptied before the null test, so that the forms of an earlier search do not stay in force
    // when there is no interface.
    mesFormesMarquees.clear();
    if (interface == nullptr) return;
    // The set's order (UniChaine::operator<) ignores case: forms differing
    // only in case are kept once.
    std::set<UniChaine> formes;
    for (const InterfaceAnalexAbs::MotResultat* mot : mots)
        if (mot != nullptr) interface->DonneFormes(*mot, formes);
    // Copied out of the set because its elements are constant and keep the set's own order, while
    // the sort below needs to move them.
    std::vector<UniChaine> ordre;
    for (const UniChaine& f : formes)
        if (!f.EstVide()) ordre.push_back(f);
    // Longest first; equal lengths keep the set's order.
    std::stable_sort(ordre.begin(), ordre.end(),
                     [](const UniChaine& a, const UniChaine& b) { return a.Longueur() > b.Longueur(); });
    // EcrisTexte takes the first form that fits. With "pomme" ahead of "pomme de terre", the short
    // form would win on the longer expression, since it too ends at a separator there.
    for (UniChaine& f : ordre) mesFormesMarquees.push_back({masquer, std::move(f)});
}

// The count alone decides whether EcrisZoneNotes writes anything: with 0 or less, the notes are
// kept here but not written.
void XMLGenerateurOuvrage::MetsNotes(const UniChaine& notes, int nbNotes)
{
    mesNotes = notes;
    monNbNotes = nbNotes;
}

void XMLGenerateurOuvrage::DebuteDocument()
{
    using namespace XMLVocOuvrage;
    // Held in a local because Format is given its address further down.
    const UniChaine sousPlateforme = DonneSousPlateforme();
    monTexte += kEnteteXML;
    UniChaine piece;
    if (maVarianteFeuille.EstVide())
        monTexte += piece.Format(kFeuilleStyle, &kTexteVide);
    else
        monTexte += piece.Format(kFeuilleStyleVariante, &kTexteVide, &maVarianteFeuille);
    // TermineDocument makes the same test on maPosition to decide on the closing. Changing the
    // position between the two calls could leave a root element open, or close one that was not
    // opened.
    const UniChaine& position = DonnePositionVue(maPosition);
    if (!position.EstVide()) monTexte += piece.Format(kOuvreDicos, &kPlateforme, &sousPlateforme, &position);
}

void XMLGenerateurOuvrage::DebuteOuvrage(const UniChaine& type, int nb)
{
    monTexte += XMLVocOuvrage::kOuvrage.ouvrante;
    EcrisEntete(type, nb);
    // FermeEntete is virtual: an override runs here, after the homographs and before the body.
    FermeEntete();
}

void XMLGenerateurOuvrage::EcrisEntete(const UniChaine& type, int nb)
{
    using namespace XMLVocOuvrage;
    UniChaine piece;
    monTexte += piece.Format(kOuvreEntete, &type, nb, &maCategorie, &maCategorieAbregee);
    // The link comes from maRefVedette and the visible word from maVedette. Nothing here ties the
    // two together, so the caller sets both for the same entry.
    const UniChaine lien = LienEntree(kPrefixeVersVedette, maRefVedette);
    monTexte += piece.Format(kOuvreFormeCanonique, &lien);
    // Escaped as marked-up text: tags inside the headword are kept.
    monTexte += Echappe(maVedette, false);
    monTexte += kFermeFormeCanonique;
    EcrisHomographes(monTexte);
}

// Takes its target as a parameter so that the header (into monTexte) and DonneHomographes (into a
// text of its own) produce the same block.
void XMLGenerateurOuvrage::EcrisHomographes(UniChaine& sortie) const
{
    using namespace XMLVocOuvrage;
    if (mesHomographes.empty()) return;
    sortie += kHomographes.ouvrante;
    UniChaine piece;
    for (const RefEntree& h : mesHomographes) {
        const UniChaine lien = LienEntree(kPrefixeHomographe, h);
        sortie += piece.Format(kHomographe, &h.categCourte, &h.categLongue, &lien, h.perso ? &kVrai : &kFaux);
    }
    sortie += kHomographes.fermante;
}

void XMLGenerateurOuvrage::FermeEntete()
{
    monTexte += XMLVocOuvrage::kFermeEntete;
}

UniChaine XMLGenerateurOuvrage::DonneHomographes() const
{
    UniChaine bloc;
    EcrisHomographes(bloc);
    return bloc;
}

void XMLGenerateurOuvrage::TermineOuvrage()
{
    monTexte += XMLVocOuvrage::kOuvrage.fermante;
}

void XMLGenerateurOuvrage::EcrisElement(const UniChaine& nom, const UniChaine& contenu)
{
    std::u16string r;
    // The 5 covers the brackets and the slash of both tags: the name "b" around "xy" makes 2 + 2 +
    // 5 = 9 characters.
    r.reserve(static_cast<std::size_t>(2 * nom.Longueur() + contenu.Longueur() + 5));
    r += u'<';
    r += nom.Vue();
    r += u'>';
    r += contenu.Vue();
    r += XMLVocOuvrage::kDebutFermeture.Vue();
    r += nom.Vue();
    r += u'>';
    monTexte += Depuis(r);
}

std::size_t XMLGenerateurOuvrage::LongueurEntiteXML(std::u16string_view texte, std::size_t i)
{
    if (i >= texte.size() || texte[i] != u'&') return 0;
    // The comparison is exact, case included: "&LT;" is not taken for an entity.
    for (const std::u16string_view nom : {u"&lt;", u"&gt;", u"&amp;", u"&quot;", u"&apos;"})
        if (texte.substr(i, nom.size()) == nom) return nom.size();
    // Reading texte[i + 2] below needs at least one character after "&#".
    if (i + 2 >= texte.size() || texte[i + 1] != u'#') return 0;
    // A capital "X" does not count as the hexadecimal sign. It is then no decimal digit either, so
    // the reference is refused for lack of digits.
    const bool hexa = texte[i + 2] == u'x';
    std::size_t k = i + (hexa ? 3 : 2);
    const std::size_t debut = k;
    uint32_t point = 0;
    // Eight digits at most, so that point cannot overflow: eight hexadecimal ones just fill its 32
    // bits. A ninth digit stands where the ";" is expected and the reference is refused, even when
    // its leading digits are zeros.
    for (; k < texte.size() && k - debut < 8; ++k) {
        const UniChar c = texte[k];
        int chiffre = -1;
        if (c >= u'0' && c <= u'9')
            chiffre = c - u'0';
        else if (hexa && c >= u'a' && c <= u'f')
            chiffre = c - u'a' + 10;
        else if (hexa && c >= u'A' && c <= u'F')
            chiffre = c - u'A' + 10;
        if (chiffre < 0) break;
        point = point * (hexa ? 16 : 10) + static_cast<uint32_t>(chiffre);
    }
    // For "&#x41;" at 0, the digits start at 3, point reaches 65 and k stops at 5 on the ";", so
    // the length returned is 6.
    if (k == debut || k >= texte.size() || texte[k] != u';') return 0;
    // Only a character XML admits.
    const bool admis = point == 0x9 || point == 0xA || point == 0xD || (point >= 0x20 && point <= 0xD7FF) ||
                       (point >= 0xE000 && point <= 0xFFFD) || (point >= 0x10000 && point <= 0x10FFFF);
    return admis ? k + 1 - i : 0;
}

UniChaine XMLGenerateurOuvrage::Echappe(const UniChaine& texte, bool echappeTout)
{
    const std::u16string_view v = texte.Vue();
    // Most texts have nothing to escape: they are shared as they are.
    const bool chevrons = echappeTout || v.size() == 1;
    // The brackets can be ignored here for longer marked-up text. One that shrinks to a single
    // bracket must hold a character to drop, so it fails this test and meets the check on r.size()
    // further down.
    if (std::none_of(v.begin(), v.end(), [chevrons](UniChar c) {
            return c == u'&' || HorsXML(c) || (chevrons && (c == u'<' || c == u'>'));
        }))
        return texte;
    std::u16string r;
    r.reserve(v.size());
    std::size_t ecrit = 0;  // v before it is in r
    for (std::size_t i = 0; i < v.size(); ++i) {
        const UniChar c = v[i];
        if (c != u'&' && !HorsXML(c)) continue;
        // Copies the stretch kept since the last special character, then moves ecrit past the one
        // at i, which is dropped or replaced below.
        r.append(v.substr(ecrit, i - ecrit));
        ecrit = i + 1;
        if (c != u'&') continue;  // left out
        // Marked-up text keeps its own entities (the converters write a raw
        // angle bracket as one): escaping them again would show them.
        const std::size_t entite = echappeTout ? 0 : LongueurEntiteXML(v, i);
        if (entite > 0) {
            r.append(v.substr(i, entite));
            // Leaves i on the ";" of the entity, and the loop's own increment steps past it.
            i += entite - 1;
            ecrit = i + 1;
        } else {
            r += XMLVocOuvrage::kEntiteEsperluette.Vue();
        }
    }
    r.append(v.substr(std::min(ecrit, v.size())));
    // Brackets come after the ampersands, otherwise the "&" of the entities written here would be
    // escaped in turn. A single bracket left alone cannot be a tag, so it is escaped even in
    // marked-up text.
    if (echappeTout || r.size() == 1) {
        std::u16string e;
        e.reserve(r.size());
        for (const UniChar c : r) {
            if (c == u'<')
                e += XMLVocOuvrage::kEntiteInferieur.Vue();
            else if (c == u'>')
                e += XMLVocOuvrage::kEntiteSuperieur.Vue();
            else
                e += c;
        }
        r.swap(e);
    }
    return Depuis(r);
}

UniChaine XMLGenerateurOuvrage::EchappeAttribut(const UniChaine& texte)
{
    // Quotation marks are replaced last, so that the "&" of "&quot;" is not escaped again. An
    // entity already in the text is treated as plain characters: "&amp;" becomes "&amp;amp;".
    return Echappe(texte, true)
        .Remplace(UniChaine("\"", UniChaine::kCodageUTF8), UniChaine("&quot;", UniChaine::kCodageUTF8));
}

void XMLGenerateurOuvrage::EcrisTexte(const UniChaine& texte, UniChaine& sortie, int* nbMots, bool compteMots,
                                      bool echappeTout, bool marque)
{
    // Counted on the text as given, before escaping. The target is assigned, not increased, so a
    // caller that wants a total over several texts adds them up itself.
    if ((monCompteMots || compteMots) && nbMots != nullptr) *nbMots = static_cast<int>(DonneMotsDuTexte(texte).size());
    const UniChaine t = Echappe(texte, echappeTout);
    if (!marque || t.EstVide() || mesFormesMarquees.empty()) {
        sortie += t;
        return;
    }
    // All positions below are in the escaped text t. The view v borrows its characters, and the
    // forms are compared with it too.
    const std::u16string_view v = t.Vue();
    const int n = static_cast<int>(v.size());
    const Separateurs& separateurs = Separateurs::Donne();
    // The forms with what the scan asks of each, taken once.
    struct Candidat {
        // Points into mesFormesMarquees, which must not change during the scan.
        const FormeMarquee* forme;
        int longueur;
        UniChar premier;
    };
    std::vector<Candidat> candidats;
    candidats.reserve(mesFormesMarquees.size());
    // An empty form is left out: it has no first character to read, and a match of length 0 would
    // not move i forward.
    for (const FormeMarquee& f : mesFormesMarquees)
        if (!f.forme.EstVide()) candidats.push_back({&f, f.forme.Longueur(), f.forme.Vue()[0]});
    std::u16string r;
    int ecrit = 0;  // the text before it is already in r
    bool dansBalise = false;
    int i = 0;
    while (i < n) {
        const UniChar c = v[i];
        if (dansBalise) {
            // The '>' that closes a tag is examined like any position; a
            // '<' left open makes the rest one tag.
            if (c != u'>') {
                ++i;
                continue;
            }
            dansBalise = false;
        } else if (c == u'<') {
            dansBalise = true;
            ++i;
            continue;
        }
        // Just the start of a word is optional. With monMotEntier off, "chat" is marked inside
        // "achat", but still not inside "chats", because the end is tested in both cases.
        if (monMotEntier && i > 0 && !separateurs.Est(v[i - 1])) {
            ++i;
            continue;
        }
        // The first form that begins here and ends at a separator or the end.
        const FormeMarquee* trouvee = nullptr;
        for (const Candidat& c : candidats) {
            // The cheap tests first: room, the end at a separator, the first
            // character.
            if (i + c.longueur > n || (i + c.longueur < n && !separateurs.Est(v[i + c.longueur]))) continue;
            if (!PremiersEgaux(v[i], c.premier)) continue;
            // The full comparison is the costly one, so it comes after the cheap tests.
            // PremiersEgaux uses the same options for anything but two ASCII letters.
            if (!t.CommencePar(c.forme->forme, kOptionsSurlignage, i)) continue;
            trouvee = c.forme;
            break;
        }
        if (trouvee == nullptr) {
            ++i;
            continue;
        }
        // The occurrence spans as many units as the form, the same length that was used to test
        // the separator at its end.
        const int longueur = trouvee->forme.Longueur();
        r.append(v.substr(ecrit, i - ecrit));
        if (trouvee->masquee) {
            // A masked occurrence leaves monNbSurlignages alone, so it does not use up the
            // announcement of the first highlight.
            r.append(static_cast<std::size_t>(longueur), u'*');
        } else {
            // The counter is a member, so the announcement is made once over all the texts of the
            // article, not once per call.
            if (monNbSurlignages == 0) r += XMLVocOuvrage::kPremierSurlignement.Vue();
            r += XMLVocOuvrage::kOuvreSurlignay.Vue();
            // Copied from the text, not from the form, so the article keeps its own case and
            // punctuation.
            r.append(v.substr(i, longueur));
            r += XMLVocOuvrage::kFermeSurlignay.Vue();
            ++monNbSurlignages;
        }
        i += longueur;
        ecrit = i;
    }
    // A match at position 0 also moves ecrit, by the length of the form, so 0 here means that
    // nothing was marked and t can be appended whole.
    if (ecrit == 0) {
        sortie += t;
        return;
    }
    r.append(v.substr(ecrit));
    sortie += Depuis(r);
}

void XMLGenerateurOuvrage::EcrisTexteElement(const Marque& marque)
{
    EcrisTexte(marque.libelle, monTexte);
}

void XMLGenerateurOuvrage::EcrisMarque(const Marque& marque)
{
    using namespace XMLVocOuvrage;
    // Stays null for the plain label, whose opening takes no arguments and is written directly in
    // the switch.
    const UniChaine* ouverture = nullptr;
    switch (marque.type) {
        case Marque::kDomaine: ouverture = &kOuvreMarqueDomaine; break;
        case Marque::kUsage: ouverture = &kOuvreMarqueUsage; break;
        case Marque::kTresFamilier: ouverture = &kOuvreMarqueTresFam; break;
        // The joiner is a complete element: it returns before the label and the closing, which
        // would otherwise be written after it.
        case Marque::kOu: monTexte += kOu; return;
        case Marque::kEtiquette: monTexte += kOuvreMarqueEtiquette; break;
        default: return;  // a mark of no kind writes nothing
    }
    if (ouverture != nullptr) {
        // The label a domain's link is made of may hold markup: the
        // attributes are text.
        const UniChaine explication = EchappeAttribut(marque.explication);
        const UniChaine article = EchappeAttribut(marque.article);
        UniChaine piece;
        monTexte += piece.Format(*ouverture, &explication, &article);
    }
    // Virtual: a subclass can change how the label is written without touching the opening and the
    // closing.
    EcrisTexteElement(marque);
    monTexte += kFermeMarque;
}

void XMLGenerateurOuvrage::EcrisListeMarques(const std::vector<Marque>& marques)
{
    using namespace XMLVocOuvrage;
    if (marques.empty()) return;
    monTexte += kOuvreListeMarques;
    for (std::size_t i = 0; i < marques.size(); ++i) {
        // Written ahead of each mark but the first, whatever its kind, the joiner included.
        if (i > 0) monTexte += kSeparateurMarques;
        EcrisMarque(marques[i]);
    }
    monTexte += kFermeListe;
}

void XMLGenerateurOuvrage::EcrisBlocRemarque(const UniChaine& type, const UniChaine& singLong,
                                             const UniChaine& plurLong, const UniChaine& singCourt,
                                             const UniChaine& plurCourt, int nb, const UniChaine& complement,
                                             bool important)
{
    using namespace XMLVocOuvrage;
    UniChaine piece;
    monTexte += piece.Format(kOuvreBlocRemarque, &type, nb);
    monTexte += kTitre.ouvrante;
    // Long titles first, then short ones, each as singular then plural. The table holds the
    // addresses of the parameters, which live as long as the call.
    const std::pair<const BaliseXML*, std::pair<const UniChaine*, const UniChaine*>> titres[] = {
        {&kLong, {&singLong, &plurLong}}, {&kCourt, {&singCourt, &plurCourt}}};
    for (const auto& [balise, textes] : titres) {
        monTexte += balise->ouvrante;
        monTexte += kSing.ouvrante;
        // Titles go through EcrisTexte with marking on, so a searched form is highlighted in them
        // too and may be the article's first.
        EcrisTexte(*textes.first, monTexte);
        monTexte += kSing.fermante;
        monTexte += kPlur.ouvrante;
        EcrisTexte(*textes.second, monTexte);
        monTexte += kPlur.fermante;
        monTexte += balise->fermante;
    }
    monTexte += kTitre.fermante;
    if (!complement.EstVide()) {
        monTexte += important ? kOuvreComplementImportant : kOuvreComplement;
        EcrisTexte(complement, monTexte);
        monTexte += kFermeComplement;
    }
}

void XMLGenerateurOuvrage::OuvreListeRemarques()
{
    monTexte += XMLVocOuvrage::kListeRemarque.ouvrante;
}

void XMLGenerateurOuvrage::FermeListeRemarques()
{
    monTexte += XMLVocOuvrage::kListeRemarque.fermante;
}

void XMLGenerateurOuvrage::FermeBlocRemarque()
{
    monTexte += XMLVocOuvrage::kFermeBlocRemarque;
}

UniChaine XMLGenerateurOuvrage::AttributLien(const UniChaine& texte, bool echappeEsperluette)
{
    static const UniChaine esperluette("&", UniChaine::kCodageUTF8);
    // Percent escapes come first, since the other order would act on the entities themselves.
    // "R&B" gives "R%26B" when the ampersand is to be escaped, and "R&amp;B" otherwise.
    return EchappeAttribut(
        texte.DonneChaineEchappayPourcent(UniChaine(), echappeEsperluette ? esperluette : UniChaine()));
}

bool XMLGenerateurOuvrage::EncyclopediePermise()
{
    const Prefs* prefs = Prefs::DonneInstance();
    return prefs != nullptr && prefs->accesWikipedia.accesPermis != 0;
}

void XMLGenerateurOuvrage::EcrisBlocAutresRessources(const UniChaine& mot)
{
    using namespace XMLVocMultiMots;
    // EncyclopediePermise is not asked here: the caller decides whether the block is wanted.
    EcrisBlocRemarque(kTypeAutresRessources, kAutreRessource, kAutresRessources, kAutreRessource, kAutresRessources, 1,
                      UniChaine(), false);
    const UniChaine graphie = AttributLien(mot, true);
    UniChaine piece;
    monTexte += piece.Format(kWikipedia, &graphie);
    FermeBlocRemarque();
}

void XMLGenerateurOuvrage::OuvreSurlignage()
{
    OuvreSurlignage(monTexte);
}

void XMLGenerateurOuvrage::FermeSurlignage()
{
    FermeSurlignage(monTexte);
}

// Highlights opened this way are not counted in monNbSurlignages and bring no announcement; the
// first one EcrisTexte writes still does.
void XMLGenerateurOuvrage::OuvreSurlignage(UniChaine& sortie) const
{
    sortie += XMLVocOuvrage::kOuvreSurlignay;
}

void XMLGenerateurOuvrage::FermeSurlignage(UniChaine& sortie) const
{
    sortie += XMLVocOuvrage::kFermeSurlignay;
}

void XMLGenerateurOuvrage::EcrisZoneNotes()
{
    if (monNbNotes <= 0) return;
    UniChaine piece;
    monTexte += piece.Format(XMLVocOuvrage::kOuvreZoneNote, monNbNotes);
    // The notes are treated as marked-up text. With a null target no words are counted, even when
    // monCompteMots is on.
    EcrisTexte(mesNotes, monTexte, nullptr, false, false, monSurlignageNotes);
    monTexte += XMLVocOuvrage::kFermeZoneNote;
}

void XMLGenerateurOuvrage::TermineDocument()
{
    // Comes before the closing so that the zone stays inside the root element. The call is
    // virtual, which lets a subclass that has already written its notes add none here.
    EcrisZoneNotes();
    // A document whose start wrote no root element gets no closing either.
    if (!XMLVocOuvrage::DonnePositionVue(maPosition).EstVide()) monTexte += XMLVocOuvrage::kFermeDicos;
}

std::vector<PorteeMot> XMLGenerateurOuvrage::DonneMotsDuTexte(const UniChaine& texte)
{
    std::vector<PorteeMot> mots;
    ParcoursMots(texte.Vue(), [&mots](int debut, int fin) { mots.push_back({debut, fin}); });
    return mots;
}

void XMLGenerateurOuvrage::TronqueTexteBalise(UniChaine& texte, int limite)
{
    const int n = texte.Longueur();
    if (limite >= n) return;
    // Stays at the full length when no word starts or ends at or after the limit.
    int coupe = n;
    for (const PorteeMot& m : DonneMotsDuTexte(texte)) {
        // In "le chat noir" a limit of 5 falls inside "chat" (3 to 7) and cuts at 7, while a limit
        // of 3 cuts at 3, before it. Words lie outside tags and entities, so the cut splits
        // neither.
        if (m.debut >= limite) {
            coupe = m.debut;
            break;
        }
        if (m.fin >= limite) {
            coupe = m.fin;
            break;
        }
    }
    const std::u16string_view v = texte.Vue().substr(0, static_cast<std::size_t>(coupe));
    // The names are views of texte, so texte is replaced last, once the closing tags have been
    // built from them.
    std::vector<std::u16string_view> ouvertes;
    std::size_t i = 0;
    while ((i = v.find(u'<', i)) != std::u16string_view::npos) {
        const std::size_t fin = v.find(u'>', i + 1);
        if (fin == std::u16string_view::npos) {
            ++i;  // a '<' without its '>' is passed over
            continue;
        }
        const std::u16string_view contenu = v.substr(i + 1, fin - i - 1);
        // The name ends at the first space, which leaves the attributes out; without a space it is
        // the whole content.
        const std::u16string_view nom = contenu.substr(0, contenu.find(u' '));
        i = fin + 1;
        // A name that is not empty implies content that is not empty, so reading its last
        // character below is valid.
        if (!nom.empty() && nom.front() == u'/') {
            if (!ouvertes.empty() && ouvertes.back() == nom.substr(1)) ouvertes.pop_back();
        } else if (!nom.empty() && contenu.back() != u'/') {
            // An empty-element tag ("<br />") opens nothing.
            ouvertes.push_back(nom);
        }
    }
    std::u16string r(v);
    // From the last opened to the first, to keep the elements nested.
    for (auto o = ouvertes.rbegin(); o != ouvertes.rend(); ++o) {
        r += XMLVocOuvrage::kDebutFermeture.Vue();
        r += *o;
        r += u'>';
    }
    texte = Depuis(r);
}

UniChaine XMLGenerateurOuvrage::DonneSousPlateforme()
{
    return XMLVocOuvrage::DonneSousPlateforme();
}

UniChaine XMLGenerateurOuvrage::DonneLienGuide(int code, const UniChaine& texte)
{
    using namespace XMLVocOuvrage;
    UniChaine lien;
    if (texte.EstVide())
        lien.Format(kFormatLienNumero, &kPrefixeGuides, code);
    else
        lien.Format(kFormatLienNumeroTexte, &kPrefixeGuides, code, &texte);
    return lien;
}

UniChaine XMLGenerateurOuvrage::DonneArticleGuide(int code, const UniChaine& texte)
{
    using namespace XMLVocOuvrage;
    // The same code serves twice: as the number in the link and as the rule whose title is looked
    // up.
    const UniChaine lien = DonneLienGuide(code, texte);
    UniChaine article;
    article.Format(kOuvreArticle, &lien);
    if (ServicesGuides* guides = DonneServicesGuides()) {
        // The title is text: its "&" is escaped like any other text's.
        const std::string titre = guides->DonneTitreArticlePourRegle(code);
        article += Echappe(UniChaine(titre.c_str(), UniChaine::kCodageUTF8), false);
    }
    article += kFermeArticle;
    return article;
}

int XMLGenerateurOuvrage::DonneTypeLien(const UniChaine& lien)
{
    using namespace XMLVocOuvrage;
    // Tried in order, and the first match decides: if one prefix begins another, the longer one
    // has to stand first.
    const std::pair<const UniChaine*, int> prefixes[] = {
        {&kPrefixeHomographe, kLienHomographe}, {&kPrefixeVersVedette, kLienVedette},
        {&kPrefixeGuides, kLienGuide},          {&kPrefixeGuidesNoAbs, kLienGuideNoAbs},
        {&kPrefixeMotCliquay, kLienMotClique},  {&kPrefixeWikipedia, kLienWikipedia},
    };
    for (const auto& [prefixe, type] : prefixes)
        if (lien.CommencePar(*prefixe)) return type;
    return kLienAutre;
}

// Gives 0 for a link of another kind as well as for a missing number; DonneTypeLien tells the two
// apart.
int XMLGenerateurOuvrage::DonneNoMotHomographe(const UniChaine& lien)
{
    return LisEntree(lien, XMLVocOuvrage::kPrefixeHomographe).noMot;
}

int XMLGenerateurOuvrage::DonneNoCategHomographe(const UniChaine& lien)
{
    return LisEntree(lien, XMLVocOuvrage::kPrefixeHomographe).noCateg;
}

UniChaine XMLGenerateurOuvrage::DonneMotHomographe(const UniChaine& lien)
{
    return LisEntree(lien, XMLVocOuvrage::kPrefixeHomographe).mot;
}

// Same parsing as for homographs under the headword prefix, so a homograph link gives nothing here
// unless it also begins with that prefix.
int XMLGenerateurOuvrage::DonneNoMotVedette(const UniChaine& lien)
{
    return LisEntree(lien, XMLVocOuvrage::kPrefixeVersVedette).noMot;
}

int XMLGenerateurOuvrage::DonneNoCategVedette(const UniChaine& lien)
{
    return LisEntree(lien, XMLVocOuvrage::kPrefixeVersVedette).noCateg;
}

UniChaine XMLGenerateurOuvrage::DonneMotVedette(const UniChaine& lien)
{
    return LisEntree(lien, XMLVocOuvrage::kPrefixeVersVedette).mot;
}

int XMLGenerateurOuvrage::DonneNombreLien(std::u16string_view texte)
{
    return LisNombre(texte);
}

int XMLGenerateurOuvrage::DonneNoArticleGuide(const UniChaine& lien)
{
    std::u16string_view reste;
    if (!Reste(lien, XMLVocOuvrage::kPrefixeGuides, reste)) return 0;
    return LisNombre(reste.substr(0, reste.find(u'_')));
}

UniChaine XMLGenerateurOuvrage::DonneTexteGuide(const UniChaine& lien)
{
    std::u16string_view reste;
    if (!Reste(lien, XMLVocOuvrage::kPrefixeGuides, reste)) return {};
    // After the prefix, "12_a_b" gives "a_b", because just the first "_" separates; "12" gives the
    // empty text.
    const std::size_t souligne = reste.find(u'_');
    return souligne == std::u16string_view::npos ? UniChaine() : Depuis(reste.substr(souligne + 1));
}

int XMLGenerateurOuvrage::DonneNoRegleGuide(const UniChaine& lien)
{
    std::u16string_view reste;
    // No cut at "_" is needed: LisNombre stops at the first character that is not a digit.
    return Reste(lien, XMLVocOuvrage::kPrefixeGuidesNoAbs, reste) ? LisNombre(reste) : 0;
}

UniChaine XMLGenerateurOuvrage::DonneMotClique(const UniChaine& lien)
{
    std::u16string_view reste;
    if (!Reste(lien, XMLVocOuvrage::kPrefixeMotCliquay, reste)) return {};
    // "abc/3" gives "abc". Without a "/", find returns npos and substr keeps everything.
    return Depuis(reste.substr(0, reste.find(u'/')));
}

UniChaine XMLGenerateurOuvrage::DonnePageWikipedia(const UniChaine& lien)
{
    std::u16string_view reste;
    return Reste(lien, XMLVocOuvrage::kPrefixeWikipedia, reste) ? Depuis(reste) : UniChaine();
}

UniChaine XMLGenerateurOuvrage::DonneCouleurSurlignage()
{
    return XMLVocOuvrage::kCouleurSurlignage;
}

UniChaine XMLGenerateurOuvrage::DonneNombreRomain(int n)
{
    // Just the upper end is limited here; 0 and negative numbers reach EcrisEnRomain unchanged.
    return EcrisEnRomain(std::min(n, kNombreRomainMax));
}
