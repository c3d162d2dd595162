/*
 * Builds versions from text, from a classic version record, from the system's file or from an
 * archive, then compares them and writes them back. The text readings all end in
 * VersionAvecChaine, which leaves each part to LisEntier, so odd text gives zeros rather than a
 * failure. Readings that can fail give an empty optional instead. The ordering rests on
 * EstPlusPetit, which EstPlusGrand and Compare call. The two functions at the end convert
 * four-character codes to and from UTF-8 through the Mac Roman table.
 */
#include "integration/trousse/IANumeroVersion.h"

#include <cctype>
#include <climits>
#include <fstream>
#include <mutex>
#include <sstream>
#include <vector>

#include "integration/trousse/IALog_.h"
#include "platform/strings/Codages.h"

namespace integ {

namespace {

// A decimal integer from the start of a part: spaces, a sign, digits; 0
// without digits, saturated to 32 bits.
std::int32_t LisEntier(std::string_view partie)
{
    size_t i = 0;
    while (i < partie.size() && std::isspace(static_cast<unsigned char>(partie[i]))) ++i;
    bool negatif = false;
    if (i < partie.size() && (partie[i] == '+' || partie[i] == '-')) negatif = partie[i++] == '-';
    long long v = 0;
    for (; i < partie.size() && partie[i] >= '0' && partie[i] <= '9'; ++i) {
        v = v * 10 + (partie[i] - '0');
        // Held at one past INT_MAX while the remaining digits are read, so v cannot overflow
        // however long the number is, and a negative one can still reach INT_MIN: «99999999999»
        // ends as 2147483647, «-99999999999» as -2147483648.
        if (v > INT_MAX) v = INT_MAX + 1LL;
    }
    if (negatif) v = -v;
    if (v > INT_MAX) v = INT_MAX;
    if (v < INT_MIN) v = INT_MIN;
    return static_cast<std::int32_t>(v);
}

std::mutex gVerrouSysteme;
// Empty until a reading succeeds; read and set under gVerrouSysteme.
std::optional<IANumeroVersion> gVersionSysteme;

}  // namespace

IANumeroVersion IANumeroVersion::VersionAvecChaine(std::string_view texte)
{
    // Points and signs at the ends are trimmed like letters: «v.2.1-rc» is cut to «2.1», and
    // «-3.5» gives 3.5.0.
    size_t debut = 0, fin = texte.size();
    while (debut < fin && kCharacterSetToutSaufNumeriqueEtPoint.Contient(texte[debut])) ++debut;
    while (fin > debut && kCharacterSetToutSaufNumeriqueEtPoint.Contient(texte[fin - 1])) --fin;
    const std::string_view reste = texte.substr(debut, fin - debut);
    std::int32_t nombres[3] = {0, 0, 0};
    size_t k = 0, pos = 0;
    while (k < 3 && pos <= reste.size() && !reste.empty()) {
        const size_t point = reste.find('.', pos);
        nombres[k++] =
            LisEntier(reste.substr(pos, point == std::string_view::npos ? std::string_view::npos : point - pos));
        if (point == std::string_view::npos) break;
        pos = point + 1;
    }
    return IANumeroVersion(nombres[0], nombres[1], nombres[2]);
}

std::optional<IANumeroVersion> IANumeroVersion::VersionAvecVersRec(const std::uint8_t* octets, std::size_t taille)
{
    if (octets == nullptr || taille < 2) return std::nullopt;
    // The bytes 0x10 0x58 give 10.5.8: 1 * 10 + 0, then the halves 5 and 8. Bytes after the second
    // are ignored.
    return IANumeroVersion((octets[0] >> 4) * 10 + (octets[0] & 0x0F), octets[1] >> 4, octets[1] & 0x0F);
}

std::optional<IANumeroVersion> IANumeroVersion::LisVersionSysteme(const std::string& fichier)
{
    std::ifstream f(fichier);
    if (!f) return std::nullopt;
    std::string ligne;
    while (std::getline(f, ligne)) {
        if (ligne.compare(0, 11, "VERSION_ID=") != 0) continue;
        std::string valeur = ligne.substr(11);
        // The value may stand bare or in either kind of quotes. The size test keeps a lone quote
        // from counting as both ends of a pair.
        if (valeur.size() >= 2 && (valeur.front() == '"' || valeur.front() == '\'') &&
            valeur.back() == valeur.front()) {
            valeur = valeur.substr(1, valeur.size() - 2);
        }
        return VersionAvecChaine(valeur);
    }
    return IANumeroVersion();
}

std::optional<IANumeroVersion> IANumeroVersion::VersionSysteme()
{
    std::lock_guard<std::mutex> verrou(gVerrouSysteme);
    // The lock is held during the reading, so threads that ask together for the first time do not
    // each read the file.
    if (!gVersionSysteme) gVersionSysteme = LisVersionSysteme("/etc/os-release");
    return gVersionSysteme;
}

std::string IANumeroVersion::Chaine() const
{
    std::string s = std::to_string(monNoMajeur) + "." + std::to_string(monNoMineur);
    if (monNoRevision > 0) s += "." + std::to_string(monNoRevision);
    return s;
}

std::string IANumeroVersion::Description() const
{
    return "<IANumeroVersion : " + std::to_string(monNoMajeur) + "." + std::to_string(monNoMineur) + "." +
           std::to_string(monNoRevision) + ">";
}

// The first component that differs decides, so 10.4.11 comes before 10.5.0. Without another
// version the answer is false, which makes EstPlusGrandOuEgal, its negation, true.
bool IANumeroVersion::EstPlusPetit(const IANumeroVersion* autre) const
{
    if (autre == nullptr) {
        IALog_::Partagee().Log("IANumeroVersion estPlusPetit: argument nil");
        return false;
    }
    if (monNoMajeur != autre->monNoMajeur) return monNoMajeur < autre->monNoMajeur;
    if (monNoMineur != autre->monNoMineur) return monNoMineur < autre->monNoMineur;
    return monNoRevision < autre->monNoRevision;
}

bool IANumeroVersion::EstPlusGrand(const IANumeroVersion* autre) const
{
    // The operands are swapped, so both orders rest on the same comparison. Null is tested first
    // because the call is made on the other version.
    return autre != nullptr && autre->EstPlusPetit(this);
}

int IANumeroVersion::Compare(const IANumeroVersion* autre) const
{
    // Without another version both tests are false and the result is 0, the same as for equal
    // versions.
    if (EstPlusPetit(autre)) return -1;
    if (EstPlusGrand(autre)) return 1;
    return 0;
}

void IANumeroVersion::Archive(plat::ArchiveCles& archive) const
{
    archive.EcrisEntier("majeur", monNoMajeur);
    archive.EcrisEntier("mineur", monNoMineur);
    archive.EcrisEntier("revision", monNoRevision);
}

std::optional<IANumeroVersion> IANumeroVersion::DepuisArchive(const plat::ArchiveCles& archive)
{
    const auto majeur = archive.LisEntier("majeur");
    const auto mineur = archive.LisEntier("mineur");
    const auto revision = archive.LisEntier("revision");
    // One missing number voids the whole version; it is not replaced by 0.
    if (!majeur || !mineur || !revision) return std::nullopt;
    return IANumeroVersion(static_cast<std::int32_t>(*majeur), static_cast<std::int32_t>(*mineur),
                           static_cast<std::int32_t>(*revision));
}

void IANumeroVersion::EcrisSequentiel(plat::ArchiveSequentielle& archive) const
{
    // The class name goes first because LisSequentiel asks for it before reading on. The numbers
    // carry no keys here, so both methods must keep the same order.
    archive.EcrisObjet("IANumeroVersion");
    archive.EcrisEntier(monNoMajeur);
    archive.EcrisEntier(monNoMineur);
    archive.EcrisEntier(monNoRevision);
}

std::optional<IANumeroVersion> IANumeroVersion::LisSequentiel(plat::LectureArchiveSequentielle& lecture)
{
    if (!lecture.LisObjet("IANumeroVersion")) return std::nullopt;
    const auto majeur = lecture.LisEntier();
    const auto mineur = lecture.LisEntier();
    const auto revision = lecture.LisEntier();
    if (!majeur || !mineur || !revision) return std::nullopt;
    return IANumeroVersion(static_cast<std::int32_t>(*majeur), static_cast<std::int32_t>(*mineur),
                           static_cast<std::int32_t>(*revision));
}

std::optional<std::string> StringPourOSType(std::uint32_t code)
{
    const plat::TableMonoOctet& table = plat::DonneTableMonoOctet(plat::Codage::MacRoman);
    std::string texte;
    // From the top byte down: 0x54455854 gives «TEXT».
    for (int decalage = 24; decalage >= 0; decalage -= 8) {
        const std::uint8_t octet = static_cast<std::uint8_t>(code >> decalage);
        if (octet == 0) return std::nullopt;
        const std::uint32_t c = table.versUnicode[octet];
        if (c == plat::TableMonoOctet::kNonDefini) return std::nullopt;
        // Encoded as UTF-8 in one, two or three bytes: é (U+00E9) becomes C3 A9 and ™ (U+2122)
        // becomes E2 84 A2. Mac Roman has no character above U+FFFF, so four bytes are not needed.
        if (c < 0x80) {
            texte += static_cast<char>(c);
        } else if (c < 0x800) {
            texte += static_cast<char>(0xC0 | (c >> 6));
            texte += static_cast<char>(0x80 | (c & 0x3F));
        } else {
            texte += static_cast<char>(0xE0 | (c >> 12));
            texte += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            texte += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    return texte;
}

std::uint32_t OSTypeDeChaine(std::string_view utf8)
{
    // The text's characters (malformed UTF-8 gives no code).
    std::vector<std::uint32_t> caracteres;
    for (size_t i = 0; i < utf8.size();) {
        const unsigned char c = static_cast<unsigned char>(utf8[i]);
        // The top bits of the first byte give the length: C3 announces two bytes. A continuation
        // byte found here gives 0 and refuses the text.
        size_t n = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 0;
        if (n == 0 || i + n > utf8.size()) return 0;
        std::uint32_t v = n == 1 ? c : n == 2 ? (c & 0x1F) : n == 3 ? (c & 0x0F) : (c & 0x07);
        for (size_t k = 1; k < n; ++k) {
            const unsigned char s = static_cast<unsigned char>(utf8[i + k]);
            if ((s >> 6) != 2) return 0;
            v = (v << 6) | (s & 0x3F);
        }
        caracteres.push_back(v);
        i += n;
        // A long text is refused at its fifth character, without decoding the rest.
        if (caracteres.size() > 4) return 0;
    }
    if (caracteres.size() != 4) return 0;
    const plat::TableMonoOctet& table = plat::DonneTableMonoOctet(plat::Codage::MacRoman);
    std::uint32_t code = 0;
    for (std::uint32_t c : caracteres) {
        // The range is tested before the cast to 16 bits, which would turn U+10041 into «A».
        if (c > 0xFFFF || !table.Contient(static_cast<UniChar>(c))) return 0;
        code = (code << 8) | table.depuisUnicode[c];
    }
    return code;
}

}  // namespace integ
