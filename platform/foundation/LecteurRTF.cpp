/*
 * Reads an RTF document in one pass into runs of text that share attributes. A stack holds one
 * frame per open brace, and a new group starts as a copy of its parent, so formatting set inside
 * it ends when it closes. Control words change the top frame or produce a character, and the
 * frame's destination decides whether characters become text, a table entry, a field instruction,
 * a file name or nothing. Text gathers in a buffer that is flushed when the attributes change and
 * at the end. Font and colour numbers are looked up as they are met, so the tables must come
 * first.
 */
#include "platform/foundation/LecteurRTF.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include <unicode/utf8.h>

#include "platform/strings/Codages.h"

namespace plat {

namespace {

// Bounds on the groups open at once, the letters kept of a control word and the digits kept of its
// number. Ten digits fit easily in a long long.
constexpr size_t kProfondeurMax = 256;
constexpr int kLettresMax = 32;
constexpr int kChiffresMax = 10;

// Maps a byte through the Windows Latin 1 table, whatever character set the document declares.
// Bytes that the table leaves undefined become U+FFFD.
char32_t DepuisCp1252(unsigned char c)
{
    static const plat::TableMonoOctet& table = plat::DonneTableMonoOctet(plat::Codage::WindowsLatin1);
    const UniChar u = table.versUnicode[c];
    return u == plat::TableMonoOctet::kNonDefini ? 0xFFFD : u;
}

// The ICU macro writes up to four bytes and checks nothing, hence the filter on the first line,
// which replaces what cannot be encoded.
void AjouteUtf8(std::string& s, char32_t c)
{
    if ((c >= 0xD800 && c < 0xE000) || c > 0x10FFFF) c = 0xFFFD;  // a lone surrogate, or beyond Unicode
    uint8_t octets[4];
    int32_t n = 0;
    U8_APPEND_UNSAFE(octets, n, static_cast<UChar32>(c));
    s.append(reinterpret_cast<const char*>(octets), static_cast<size_t>(n));
}

// Where the characters of a group go. Subgroups inherit it, so text nested in an ignored group is
// dropped too, until a control word picks another destination.
enum class Destination { Texte, Ignoree, TablePolices, TableCouleurs, InstructionChamp, NomPieceJointe };

constexpr size_t kTailleMaxNomPieceJointe = 1024;

struct Cadre {
    AttributsRTF attributs;
    Destination destination = Destination::Texte;
    int sautUnicode = 1;  // \ucN: the fallback characters after \uN
    // An index into champs_ and not a pointer, since that vector grows; -1 outside a field.
    int champ = -1;       // the field this group belongs to
    // In a \NeXTGraphic group: its file name, complete once a control
    // word follows it. In a text group: the attachment that the next
    // character stands for.
    std::string pieceJointe;
    bool nomClos = false;
};

// The instruction gathers while its group is read. The link is worked out when that group closes,
// and the result group that follows picks it up.
struct Champ {
    std::string instruction;
    std::string lien;
};

class Lecteur {
public:
    explicit Lecteur(std::string_view rtf) : s_(rtf) {}

    std::optional<TexteRTF> Lis();

private:
    bool Fin() const { return p_ >= s_.size(); }
    void MotDeControle();
    void SymboleDeControle(char c);
    void Caractere(char32_t c);
    void Octet(unsigned char c) { Caractere(DepuisCp1252(c)); }
    void Vide();
    void FermeGroupe();
    // A character of the text with these attributes.
    void Emets(const AttributsRTF& attributs, char32_t c);
    // The attachment a text group waits to place, placed now.
    void EmetsPieceJointe(Cadre& cadre);
    // Skips the fallback characters that follow \uN.
    void SauteRemplacement(int n);
    Cadre& Courant() { return pile_.back(); }

    std::string_view s_;
    size_t p_ = 0;
    std::vector<Cadre> pile_;
    bool etoile_ = false;  // "\*" seen at the start of the current group
    bool debutGroupe_ = false;
    std::map<long, std::string> polices_;
    long policeDefaut_ = -1;
    long policeEnCours_ = 0;  // in the font table
    std::string nomPolice_;
    std::vector<std::optional<CouleurRTF>> couleurs_;
    CouleurRTF couleurEnCours_;
    bool couleurDonnee_ = false;
    std::vector<Champ> champs_;
    char16_t demiPaire_ = 0;  // a lead surrogate waiting for its trail
    TexteRTF sortie_;
    // Text not yet handed to sortie_; its characters share the attributes in attributsTampon_.
    std::string tampon_;
    AttributsRTF attributsTampon_;
    bool trop_ = false;  // nested too deep
};

// Each turn consumes a brace, a control sequence or one byte. A document cut short still gives the
// text read so far; only a missing "{\rtf" or nesting that is too deep gives nothing. Bytes after
// the end of the outermost group are not read.
std::optional<TexteRTF> Lecteur::Lis()
{
    while (p_ < s_.size() && (s_[p_] == ' ' || s_[p_] == '\t' || s_[p_] == '\r' || s_[p_] == '\n')) ++p_;
    if (s_.substr(p_, 5) != "{\\rtf") return std::nullopt;
    pile_.reserve(16);
    while (!Fin() && !trop_) {
        const char c = s_[p_];
        if (c == '{') {
            ++p_;
            if (pile_.size() >= kProfondeurMax) {
                trop_ = true;
                break;
            }
            // An attachment waiting in this group is placed before the subgroup opens, so that it
            // comes ahead of the subgroup's text and is not copied into the new frame.
            if (!pile_.empty()) EmetsPieceJointe(pile_.back());
            pile_.push_back(pile_.empty() ? Cadre{} : pile_.back());
            debutGroupe_ = true;
            etoile_ = false;
            continue;
        }
        if (c == '}') {
            ++p_;
            if (pile_.empty()) break;
            FermeGroupe();
            if (pile_.empty()) break;  // the end of the document
            debutGroupe_ = false;
            continue;
        }
        if (pile_.empty()) break;
        if (c == '\\') {
            ++p_;
            if (Fin()) break;
            const char d = s_[p_];
            if ((d >= 'a' && d <= 'z') || (d >= 'A' && d <= 'Z')) {
                MotDeControle();
            } else {
                ++p_;
                SymboleDeControle(d);
            }
            continue;
        }
        ++p_;
        debutGroupe_ = false;
        // Line ends in the source are not text. After a backslash, the CR of a CR LF has already
        // produced the break and the LF is dropped here, so one break results.
        if (c == '\r' || c == '\n') continue;
        if (c == '\t') {
            Caractere(U'\t');
            continue;
        }
        Octet(static_cast<unsigned char>(c));
    }
    if (trop_) return std::nullopt;
    Vide();
    return std::move(sortie_);
}

// Pops the group and finishes what it was collecting: a file name goes to the parent, an
// instruction yields its link, a font name without its semicolon is stored. The frame is moved out
// first, so pile_.back() below means the parent.
void Lecteur::FermeGroupe()
{
    Cadre ferme = std::move(pile_.back());
    pile_.pop_back();
    if (ferme.destination == Destination::NomPieceJointe) {
        // The name ends before the first control word; the character after
        // the group stands for the file.
        std::string nom = ferme.pieceJointe;
        while (!nom.empty() && (nom.back() == ' ' || nom.back() == '\t')) nom.pop_back();
        const size_t debut = nom.find_first_not_of(" \t");
        nom = debut == std::string::npos ? std::string() : nom.substr(debut);
        if (!pile_.empty() && pile_.back().destination == Destination::Texte && !nom.empty())
            pile_.back().pieceJointe = std::move(nom);
        return;
    }
    if (ferme.destination == Destination::Texte) EmetsPieceJointe(ferme);
    // An instruction may be split into subgroups. Only the closing of the outermost one, whose
    // parent has another destination, evaluates the whole string.
    if (ferme.destination == Destination::InstructionChamp && ferme.champ >= 0 &&
        (pile_.empty() || pile_.back().destination != Destination::InstructionChamp)) {
        // HYPERLINK "url": the link of the field's result.
        Champ& champ = champs_[static_cast<size_t>(ferme.champ)];
        const std::string& ins = champ.instruction;
        size_t h = ins.find("HYPERLINK");
        if (h != std::string::npos) {
            size_t q = ins.find('"', h);
            if (q != std::string::npos) {
                // With HYPERLINK "abc", q and r are the two quotes and r - q - 1 is 3. Without a
                // closing quote the rest of the instruction is the link.
                size_t r = ins.find('"', q + 1);
                champ.lien = ins.substr(q + 1, r == std::string::npos ? std::string::npos : r - q - 1);
            } else {
                // Without quotes the link is the next word. The 9 is the length of HYPERLINK; when
                // no space follows the word, the length is huge and substr stops at the end.
                size_t d = ins.find_first_not_of(' ', h + 9);
                if (d != std::string::npos) champ.lien = ins.substr(d, ins.find(' ', d) - d);
            }
        }
    }
    if (ferme.destination == Destination::TablePolices && !nomPolice_.empty()) {
        polices_[policeEnCours_] = nomPolice_;
        nomPolice_.clear();
    }
}

// Must run before attributsTampon_ changes, since the gathered text belongs to the old attributes.
void Lecteur::Vide()
{
    sortie_.Ajoute(tampon_, attributsTampon_);
    tampon_.clear();
}

void Lecteur::Emets(const AttributsRTF& attributs, char32_t c)
{
    if (!(attributs == attributsTampon_)) {
        Vide();
        attributsTampon_ = attributs;
    }
    AjouteUtf8(tampon_, c);
}

// Places U+FFFC, the object replacement character, with the file name in its attributes. The
// explicit clear is needed because a moved-from string has no guaranteed content, and Caractere
// tests it for empty.
void Lecteur::EmetsPieceJointe(Cadre& cadre)
{
    if (cadre.pieceJointe.empty() || cadre.destination != Destination::Texte) return;
    AttributsRTF a = cadre.attributs;
    a.pieceJointe = std::move(cadre.pieceJointe);
    cadre.pieceJointe.clear();
    Emets(a, 0xFFFC);
}

void Lecteur::Caractere(char32_t c)
{
    if (pile_.empty()) return;
    Cadre& cadre = Courant();
    // A lead surrogate from \uN waits for its trail.
    if (demiPaire_ != 0) {
        // Cleared before the recursive call below, which would otherwise find the same half again
        // without end. D83D then DE00 join into U+1F600. A lead followed by something else becomes
        // U+FFFD, and then that character is handled as usual.
        char16_t lead = demiPaire_;
        demiPaire_ = 0;
        if (c >= 0xDC00 && c < 0xE000) {
            c = 0x10000 + ((static_cast<char32_t>(lead) - 0xD800) << 10) + (c - 0xDC00);
        } else {
            Caractere(0xFFFD);
        }
    }
    switch (cadre.destination) {
        case Destination::Ignoree: return;
        case Destination::TablePolices:
            if (c == ';') {
                polices_[policeEnCours_] = nomPolice_;
                nomPolice_.clear();
            } else if (!(c == ' ' && nomPolice_.empty())) {
                AjouteUtf8(nomPolice_, c);
            }
            return;
        case Destination::TableCouleurs:
            if (c == ';') {
                // In a table ";\red255;" the first semicolon stores an empty entry at index 0 and
                // the second stores red at index 1, so \cf0 gives no colour and \cf1 gives red.
                couleurs_.push_back(couleurDonnee_ ? std::optional<CouleurRTF>(couleurEnCours_) : std::nullopt);
                couleurEnCours_ = {};
                couleurDonnee_ = false;
            }
            return;
        case Destination::InstructionChamp:
            // A \fldinst outside a \field has no index, and its characters are dropped. The size
            // test bounds what one instruction can hold.
            if (cadre.champ >= 0 && champs_[static_cast<size_t>(cadre.champ)].instruction.size() < 4096)
                AjouteUtf8(champs_[static_cast<size_t>(cadre.champ)].instruction, c);
            return;
        case Destination::NomPieceJointe:
            if (!cadre.nomClos && cadre.pieceJointe.size() < kTailleMaxNomPieceJointe) AjouteUtf8(cadre.pieceJointe, c);
            return;
        case Destination::Texte: break;
    }
    if (!cadre.pieceJointe.empty()) {
        // The character after an attachment's group is its placeholder;
        // a break that comes first goes after the attachment.
        const bool remplacant = c != U'\n' && c != U'\t' && c != 0x2028;
        EmetsPieceJointe(cadre);
        if (remplacant) return;
    }
    Emets(cadre.attributs, c);
}

void Lecteur::SauteRemplacement(int n)
{
    while (n > 0 && !Fin()) {
        const char c = s_[p_];
        if (c == '{' || c == '}') return;
        if (c == '\\') {
            if (p_ + 1 >= s_.size()) {
                p_ = s_.size();
                return;
            }
            const char d = s_[p_ + 1];
            if (d == '\'') {
                p_ = std::min(s_.size(), p_ + 4);
            } else if ((d >= 'a' && d <= 'z') || (d >= 'A' && d <= 'Z')) {
                p_ += 1;
                while (!Fin() && ((s_[p_] >= 'a' && s_[p_] <= 'z') || (s_[p_] >= 'A' && s_[p_] <= 'Z'))) ++p_;
                if (!Fin() && s_[p_] == '-') ++p_;
                while (!Fin() && s_[p_] >= '0' && s_[p_] <= '9') ++p_;
                if (!Fin() && s_[p_] == ' ') ++p_;
            } else {
                p_ += 2;
            }
        } else if (c == '\r' || c == '\n') {
            ++p_;
            continue;
        } else {
            ++p_;
        }
        --n;
    }
}

void Lecteur::SymboleDeControle(char c)
{
    switch (c) {
        case '\\':
        case '{':
        case '}': Caractere(static_cast<unsigned char>(c)); break;
        case '~': Caractere(0x00A0); break;
        case '_': Caractere(0x2011); break;
        case '-': break;
        case '\n':
        case '\r': Caractere(U'\n'); break;
        case '*':
            // The return below leaves debutGroupe_ set, so the word after the star still counts as
            // the first of its group.
            if (debutGroupe_) etoile_ = true;
            return;
        case '\'': {
            auto hexa = [](char h) {
                if (h >= '0' && h <= '9') return h - '0';
                if (h >= 'a' && h <= 'f') return h - 'a' + 10;
                if (h >= 'A' && h <= 'F') return h - 'A' + 10;
                return -1;
            };
            // \'e9 gives 14 * 16 + 9 = 233. If a digit is missing or wrong, p_ stays where it is
            // and the bytes are read as ordinary text.
            if (p_ + 2 <= s_.size()) {
                int a = hexa(s_[p_]), b = hexa(s_[p_ + 1]);
                if (a >= 0 && b >= 0) {
                    p_ += 2;
                    Octet(static_cast<unsigned char>(a * 16 + b));
                }
            }
            break;
        }
        default: break;
    }
    debutGroupe_ = false;
}

// Reads a word, its optional signed number and the one space that ends it, then applies it. The
// order of the tests matters: known destinations come before the star rule, so "{\*\fldinst" is
// understood and not ignored, and formatting words come last, after the tables and ignored groups
// have returned.
void Lecteur::MotDeControle()
{
    const size_t debut = p_;
    while (!Fin() && p_ - debut < kLettresMax && ((s_[p_] >= 'a' && s_[p_] <= 'z') || (s_[p_] >= 'A' && s_[p_] <= 'Z')))
        ++p_;
    const std::string_view mot = s_.substr(debut, p_ - debut);
    // Letters beyond the bound are dropped with the word.
    while (!Fin() && ((s_[p_] >= 'a' && s_[p_] <= 'z') || (s_[p_] >= 'A' && s_[p_] <= 'Z'))) ++p_;
    bool aParametre = false, negatif = false;
    long long valeur = 0;
    // A minus counts only with a digit behind it; otherwise it stays in the input as text.
    if (!Fin() && s_[p_] == '-' && p_ + 1 < s_.size() && s_[p_ + 1] >= '0' && s_[p_ + 1] <= '9') {
        negatif = true;
        ++p_;
    }
    int chiffres = 0;
    while (!Fin() && s_[p_] >= '0' && s_[p_] <= '9') {
        // Further digits are consumed but not added, so the sum cannot overflow. Ten nines are
        // then clamped to 2147483647.
        if (chiffres < kChiffresMax) valeur = valeur * 10 + (s_[p_] - '0');
        ++chiffres;
        ++p_;
        aParametre = true;
    }
    if (!Fin() && s_[p_] == ' ') ++p_;
    if (negatif) valeur = -valeur;
    valeur = std::max<long long>(INT32_MIN, std::min<long long>(INT32_MAX, valeur));
    const long n = static_cast<long>(valeur);

    const bool etaitDebut = debutGroupe_, etoile = etoile_;
    debutGroupe_ = false;
    etoile_ = false;
    Cadre& cadre = Courant();
    AttributsRTF& a = cadre.attributs;

    if (mot == "bin") {
        // Binary data: skipped, within the input.
        const size_t saut = n > 0 ? static_cast<size_t>(n) : 0;
        // Compared by subtraction, so that a large count cannot wrap p_. A count that is absent,
        // zero or negative skips nothing.
        p_ = saut > s_.size() - p_ ? s_.size() : p_ + saut;
        return;
    }
    // Destinations.
    if (mot == "NeXTGraphic" && cadre.destination != Destination::Ignoree) {
        cadre.destination = Destination::NomPieceJointe;
        cadre.pieceJointe.clear();
        cadre.nomClos = false;
        return;
    }
    if (cadre.destination == Destination::NomPieceJointe && mot != "u" && mot != "uc") {
        // \width, \height...: the name is complete (\uN is a letter of it).
        cadre.nomClos = true;
        return;
    }
    if (mot == "fonttbl") {
        cadre.destination = Destination::TablePolices;
        return;
    }
    if (mot == "colortbl") {
        cadre.destination = Destination::TableCouleurs;
        return;
    }
    if (mot == "field") {
        champs_.push_back({});
        // The groups of the instruction and of the result inherit this index, which is how they
        // find the same Champ.
        cadre.champ = static_cast<int>(champs_.size() - 1);
        return;
    }
    if (mot == "fldinst") {
        cadre.destination = Destination::InstructionChamp;
        return;
    }
    if (mot == "fldrslt") {
        cadre.destination = Destination::Texte;
        // The link is there only if the instruction's group has already closed, which is the order
        // in which RTF writes the two.
        if (cadre.champ >= 0) a.lien = champs_[static_cast<size_t>(cadre.champ)].lien;
        return;
    }
    if (etaitDebut && etoile) {
        // An ignorable destination this reader does not know.
        cadre.destination = Destination::Ignoree;
        return;
    }
    static const char* const kIgnorees[] = {
        "stylesheet",        "info",      "pict",    "object",           "header",   "headerl",    "headerr",
        "headerf",           "footer",    "footerl", "footerr",          "footerf",  "footnote",   "listtable",
        "listoverridetable", "revtbl",    "rsidtbl", "generator",        "xmlnstbl", "themedata",  "colorschememapping",
        "latentstyles",      "datastore", "filetbl", "expandedcolortbl", "mmathPr",  "nonshppict", "shp",
        "bkmkstart",         "bkmkend"};
    // These are ignored even without a star in front, wherever in the group they stand.
    for (const char* d : kIgnorees) {
        if (mot == d) {
            cadre.destination = Destination::Ignoree;
            return;
        }
    }
    if (cadre.destination == Destination::Ignoree) return;
    if (cadre.destination == Destination::TablePolices) {
        // Inside the font table \f names the entry being defined; elsewhere it selects one.
        if (mot == "f") policeEnCours_ = n;
        return;
    }
    if (cadre.destination == Destination::TableCouleurs) {
        // Clamped to a byte. That a component was given is recorded apart from its value, so
        // \red0\green0\blue0 is black and not an empty entry.
        const uint8_t v = static_cast<uint8_t>(std::max(0L, std::min(255L, n)));
        if (mot == "red") couleurEnCours_.rouge = v, couleurDonnee_ = true;
        if (mot == "green") couleurEnCours_.vert = v, couleurDonnee_ = true;
        if (mot == "blue") couleurEnCours_.bleu = v, couleurDonnee_ = true;
        return;
    }
    auto couleur = [this](long i) -> std::optional<CouleurRTF> {
        if (i < 0 || static_cast<size_t>(i) >= couleurs_.size()) return std::nullopt;
        return couleurs_[static_cast<size_t>(i)];
    };
    // A toggle is on unless its number is zero: \b and \b1 switch bold on, \b0 switches it off.
    auto active = [&]() { return !aParametre || n != 0; };
    if (mot == "par") {
        Caractere(U'\n');
    } else if (mot == "line") {
        Caractere(0x2028);
    } else if (mot == "tab") {
        Caractere(U'\t');
    } else if (mot == "emdash") {
        Caractere(0x2014);
    } else if (mot == "endash") {
        Caractere(0x2013);
    } else if (mot == "lquote") {
        Caractere(0x2018);
    } else if (mot == "rquote") {
        Caractere(0x2019);
    } else if (mot == "ldblquote") {
        Caractere(0x201C);
    } else if (mot == "rdblquote") {
        Caractere(0x201D);
    } else if (mot == "bullet") {
        Caractere(0x2022);
    } else if (mot == "u" && aParametre && n != 0) {
        // RTF writes the number as a signed 16-bit value: -10179 stands for 55357, which is
        // 0xD83D.
        long v = n < 0 ? n + 65536 : n;
        if (v < 0 || v > 0xFFFF) v = 0xFFFD;
        if (v >= 0xD800 && v < 0xDC00) {
            // Two leads in a row: the first can no longer be paired and becomes U+FFFD. It is
            // cleared before the call, or Caractere would add a second U+FFFD for it.
            if (demiPaire_ != 0) {
                demiPaire_ = 0;
                Caractere(0xFFFD);
            }
            demiPaire_ = static_cast<char16_t>(v);
        } else {
            Caractere(static_cast<char32_t>(v));
        }
        SauteRemplacement(cadre.sautUnicode);
    } else if (mot == "uc") {
        cadre.sautUnicode = static_cast<int>(std::max(0L, std::min(8L, n)));
    } else if (mot == "deff") {
        policeDefaut_ = n;
    } else if (mot == "plain") {
        // \plain resets character formatting, so the alignment of the paragraph and the link of
        // the field are carried over.
        const AlignementRTF alignement = a.alignement;
        const std::string lien = a.lien;
        a = AttributsRTF{};
        a.alignement = alignement;
        a.lien = lien;
        // The count test comes first because operator[] would add an empty font for an unknown
        // number.
        if (policeDefaut_ >= 0 && polices_.count(policeDefaut_)) a.police = polices_[policeDefaut_];
    } else if (mot == "pard") {
        a.alignement = AlignementRTF::Naturel;
    } else if (mot == "f") {
        auto it = polices_.find(n);
        if (it != polices_.end()) a.police = it->second;
    } else if (mot == "fs") {
        if (n > 0 && n <= 3276) {
            // The number is in half-points: \fs25 gives 12.5. Outside the accepted range the size
            // stays as it was.
            a.taille = n / 2.0;
            a.tailleDonnee = true;
        }
    } else if (mot == "b") {
        a.gras = active();
    } else if (mot == "i") {
        a.italique = active();
    } else if (mot == "ul" || mot == "uld" || mot == "ulw" || mot == "uldash") {
        a.soulignement = active() ? SoulignementRTF::Simple : SoulignementRTF::Aucun;
    } else if (mot == "uldb") {
        a.soulignement = active() ? SoulignementRTF::Double : SoulignementRTF::Aucun;
    } else if (mot == "ulth") {
        a.soulignement = active() ? SoulignementRTF::Epais : SoulignementRTF::Aucun;
    } else if (mot == "ulnone") {
        a.soulignement = SoulignementRTF::Aucun;
    } else if (mot == "cf") {
        a.premierPlan = couleur(n);
    } else if (mot == "cb" || mot == "highlight" || mot == "chcbpat") {
        a.arrierePlan = couleur(n);
    } else if (mot == "super") {
        a.exposant = 1;
    } else if (mot == "sub") {
        a.exposant = -1;
    } else if (mot == "nosupersub") {
        a.exposant = 0;
    } else if (mot == "up") {
        a.exposant = n > 0 ? 1 : 0;
    } else if (mot == "dn") {
        a.exposant = n > 0 ? -1 : 0;
    } else if (mot == "ql") {
        a.alignement = AlignementRTF::Gauche;
    } else if (mot == "qr") {
        a.alignement = AlignementRTF::Droite;
    } else if (mot == "qc") {
        a.alignement = AlignementRTF::Centre;
    } else if (mot == "qj") {
        a.alignement = AlignementRTF::Justifie;
    }
}

}  // namespace

std::optional<TexteRTF> LecteurRTF::Lis(std::string_view rtf)
{
    return Lecteur(rtf).Lis();
}

}  // namespace plat
