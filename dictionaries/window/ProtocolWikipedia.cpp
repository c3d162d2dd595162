/*
 * Loads the pages of the encyclopedia's own URL scheme for the web view. A request for an internal
 * address is answered from a resource file; any other becomes an HTTP request to the configured
 * host, whose body is gathered whole. An HTML page is then decoded, rebuilt by the controller
 * attached to the request, filtered, encoded back and handed over in one piece. A shared switch
 * disarms the guard timer, fini_ marks the end of the load, and monVivant tells whether the object
 * survived a call to its client.
 */
#include "dictionaries/window/ProtocolWikipedia.h"

#include <unicode/ucnv.h>
#include <unicode/ustring.h>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

#include <cstdint>
#include <cstring>
#include <fstream>
#include <mutex>
#include <sstream>
#include <vector>

#include "base/constants/ConstantesEncyclopedie.h"
#include "dictionaries/window/CtrlWikipedia.h"
#include "platform/foundation/Paquet.h"
#include "platform/net/CacheURL.h"
#include "platform/runloop/Boucle.h"
#include "settings/PrefsEnMemoire.h"

#ifndef ELVORIN_AFFICHAGE_DICTIONNAIRES
#define ELVORIN_AFFICHAGE_DICTIONNAIRES ""
#endif

namespace {

constexpr const char* kDossierAffichage = "AffichageDictionnaires";

std::string& DossierRessources()
{
    static std::string dossier = ELVORIN_AFFICHAGE_DICTIONNAIRES;
    return dossier;
}

std::string Utf8(const UniChaine& s)
{
    return s.PreteCString(UniChaine::kCodageUTF8);
}

// Lowers A to Z alone, whatever the locale; the bytes of other characters pass unchanged.
std::string Minuscules(std::string s)
{
    for (char& c : s)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return s;
}

// The host (and port) of an http or https URL; empty when it has none.
std::string HoteDe(const std::string& url)
{
    const size_t deb = url.find("://");
    if (deb == std::string::npos) return {};
    const size_t d = deb + 3;
    size_t f = url.find_first_of("/?#", d);
    std::string hote = url.substr(d, f == std::string::npos ? std::string::npos : f - d);
    if (hote.find('@') != std::string::npos) return {};  // no user information in our addresses
    return Minuscules(hote);
}

// The configured encyclopedia host, from its article base "http://H/wiki/".
const std::string& HoteEncyclopedie()
{
    static const std::string hote = HoteDe(Utf8(kBaseArticleWikipedia));
    return hote;
}

// The host without its port, for the HTTPS form of the same server.
std::string SansPort(const std::string& hote)
{
    // A bracketed IPv6 host holds colons of its own, so it is cut after the bracket: "[::1]:8080"
    // gives "[::1]".
    if (!hote.empty() && hote.front() == '[') return hote.substr(0, hote.find(']') + 1);
    return hote.substr(0, hote.find(':'));
}

bool EstHotePermis(const std::string& url)
{
    const std::string hote = HoteDe(url);
    if (hote.empty()) return false;
    if (hote == HoteEncyclopedie()) return true;
    // The server sends its HTTP pages to their HTTPS form on its own host.
    return Minuscules(url).rfind("https://", 0) == 0 && SansPort(hote) == SansPort(HoteEncyclopedie()) &&
           (hote == SansPort(hote) || hote == SansPort(hote) + ":443");
}

// The charset reads as UTF-8: named so, or missing or unknown.
bool EstUTF8(const std::string& codage)
{
    const std::string nom = Minuscules(codage);
    if (nom.empty() || nom == "utf-8" || nom == "utf8") return true;
    // ICU resolves the aliases of a charset. A name it cannot open counts as UTF-8, which agrees
    // with the fallback of OuvreConvertisseur.
    UErrorCode e = U_ZERO_ERROR;
    UConverter* c = ucnv_open(codage.c_str(), &e);
    if (c == nullptr || U_FAILURE(e)) {
        if (c != nullptr) ucnv_close(c);
        return true;
    }
    e = U_ZERO_ERROR;
    const char* canonique = ucnv_getName(c, &e);
    const bool utf8 = U_SUCCESS(e) && canonique != nullptr && std::string(canonique) == "UTF-8";
    ucnv_close(c);
    return utf8;
}

// One character of UTF-8 at p, which it passes; false when it is not
// well-formed (an overlong form, a surrogate, a value past U+10FFFF, a
// sequence cut short).
bool PasseCaractere(const unsigned char*& p, const unsigned char* fin)
{
    const unsigned char c = *p;
    if (c < 0x80) {
        ++p;
        return true;
    }
    int suite = 0;
    // These bounds apply to the second byte alone and shut out what the leading byte cannot: E0
    // below A0 and F0 below 90 would be overlong, ED above 9F a surrogate, F4 above 8F past
    // U+10FFFF.
    unsigned char min = 0x80, max = 0xBF;
    if (c >= 0xC2 && c <= 0xDF) {
        suite = 1;
    } else if (c >= 0xE0 && c <= 0xEF) {
        suite = 2;
        if (c == 0xE0) min = 0xA0;
        if (c == 0xED) max = 0x9F;
    } else if (c >= 0xF0 && c <= 0xF4) {
        suite = 3;
        if (c == 0xF0) min = 0x90;
        if (c == 0xF4) max = 0x8F;
    } else {
        return false;
    }
    // The character needs suite + 1 bytes: E2 82 at the very end leaves 2 bytes for a suite of 2
    // and is refused before p[2] is read.
    if (fin - p <= suite) return false;
    if (p[1] < min || p[1] > max) return false;
    for (int k = 2; k <= suite; ++k)
        if ((p[k] & 0xC0) != 0x80) return false;
    p += suite + 1;
    return true;
}

// Well-formed UTF-8. With SSE2, sixteen bytes at a time: a block of ASCII,
// of two-byte characters and of three-byte ones led by E1 to EC, EE or EF
// (those whose second byte may be any continuation byte) is checked at once,
// its continuation bytes exactly those its leading bytes call for, with
// those called for by the end of the previous block; any other block is
// read a character at a time from the start of the character it cuts.
bool EstUTF8Valide(const std::string& octets)
{
    const auto* p = reinterpret_cast<const unsigned char*>(octets.data());
    const unsigned char* const fin = p + octets.size();
#ifdef __SSE2__
    // The continuation bytes the previous block calls for at the start of
    // this one (bit 0: its first byte, bit 1: its second).
    unsigned report = 0;
    const auto octet = [](unsigned v) { return _mm_set1_epi8(static_cast<char>(v)); };
    const __m128i c0 = octet(0xC0), c1 = octet(0xC1), df = octet(0xDF), e0 = octet(0xE0), ed = octet(0xED),
                  f0 = octet(0xF0);
    const auto masque = [](__m128i m) { return static_cast<unsigned>(_mm_movemask_epi8(m)); };
    while (fin - p >= 16) {
        const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
        // One bit per byte, bit 0 for the first, set where the byte is 80 or above; the masks
        // below use the same numbering.
        const unsigned hauts = masque(v);
        if (hauts == 0) {
            // A block of pure ASCII cannot supply the continuation bytes still owed by the
            // previous one.
            if (report != 0) return false;
            p += 16;
            continue;
        }
        // Compared as signed bytes: 80-BF below C0, C2-DF between C1 and
        // E0, E0-EF between DF and F0.
        const unsigned suites = masque(_mm_cmplt_epi8(v, c0));
        const unsigned tetes2 = masque(_mm_and_si128(_mm_cmpgt_epi8(v, c1), _mm_cmplt_epi8(v, e0)));
        const unsigned tetes3 = masque(_mm_and_si128(_mm_cmpgt_epi8(v, df), _mm_cmplt_epi8(v, f0)));
        const unsigned bornees = masque(_mm_or_si128(_mm_cmpeq_epi8(v, e0), _mm_cmpeq_epi8(v, ed)));
        // C0, C1 and F0 to FF fall in none of the three classes, so the union then differs from
        // hauts and the block goes to the slow path.
        if ((suites | tetes2 | tetes3) == hauts && bornees == 0) {
            // A leading byte at bit i calls for bit i + 1, and a three-byte one for i + 2 as well.
            // The equality below refuses a missing continuation byte as much as a stray one.
            const unsigned attendues = (tetes2 << 1) | (tetes3 << 1) | (tetes3 << 2) | report;
            if ((attendues & 0xFFFFu) != suites) return false;
            // What passes bit 15 is owed by the next block: E2 in the last byte sets bits 16 and
            // 17, so report becomes 3 and the next two bytes must be continuations.
            report = attendues >> 16;
            p += 16;
            continue;
        }
        const unsigned char* const borne = p + 16;
        if (report != 0) {
            // Back to the leading byte, checked with the previous block.
            do --p;
            while ((*p & 0xC0) == 0x80);
            report = 0;
        }
        // The last character may end past borne; p then stands at the start of a character, so the
        // next block begins with nothing owed.
        while (p < borne)
            if (!PasseCaractere(p, fin)) return false;
    }
    // Fewer than 16 bytes are left and a character is cut: going back to its leading byte lets the
    // loop below read it whole, or refuse it when the text ends too soon.
    if (report != 0) {
        do --p;
        while ((*p & 0xC0) == 0x80);
    }
#endif
    while (p < fin) {
        if (fin - p >= 8) {
            // Copied rather than read through a cast pointer, as p may have any alignment; eight
            // bytes with no high bit are ASCII and are passed together.
            std::uint64_t huit;
            std::memcpy(&huit, p, 8);
            if ((huit & 0x8080808080808080ull) == 0) {
                p += 8;
                continue;
            }
        }
        if (!PasseCaractere(p, fin)) return false;
    }
    return true;
}

// Falls back to UTF-8 for an empty or unknown charset. The caller closes the converter; null means
// that even UTF-8 could not be opened.
UConverter* OuvreConvertisseur(const std::string& codage)
{
    UErrorCode e = U_ZERO_ERROR;
    UConverter* c = codage.empty() ? nullptr : ucnv_open(codage.c_str(), &e);
    if (c == nullptr || U_FAILURE(e)) {
        if (c != nullptr) ucnv_close(c);
        e = U_ZERO_ERROR;
        c = ucnv_open("UTF-8", &e);
    }
    return U_SUCCESS(e) ? c : nullptr;
}

std::string LisFichier(const std::string& chemin, bool& lu)
{
    std::ifstream f(chemin, std::ios::binary);
    lu = static_cast<bool>(f);
    if (!lu) return {};
    std::ostringstream s;
    s << f.rdbuf();
    // Judged on the file's stream: an empty file makes the copy into s fail, yet it still counts
    // as read.
    lu = !f.bad();
    return s.str();
}

}  // namespace

std::string DecodeTexteWeb(const std::string& octets, const std::string& codage)
{
    // Well-formed UTF-8 read as UTF-8 is its own text.
    if (EstUTF8(codage) && EstUTF8Valide(octets)) return octets;
    // Malformed UTF-8 comes here too: ICU puts a substitute character in place of the bad bytes
    // instead of failing.
    UConverter* c = OuvreConvertisseur(codage);
    if (c == nullptr) return {};
    UErrorCode e = U_ZERO_ERROR;
    std::vector<UChar> unites(octets.size() + 1);
    const int32_t n = ucnv_toUChars(c, unites.data(), static_cast<int32_t>(unites.size()), octets.data(),
                                    static_cast<int32_t>(octets.size()), &e);
    // One unit per byte is only a first guess. On overflow n already holds the length needed, so a
    // second pass with that room is enough.
    if (e == U_BUFFER_OVERFLOW_ERROR) {
        e = U_ZERO_ERROR;
        unites.resize(static_cast<size_t>(n) + 1);
        ucnv_toUChars(c, unites.data(), static_cast<int32_t>(unites.size()), octets.data(),
                      static_cast<int32_t>(octets.size()), &e);
    }
    ucnv_close(c);
    if (U_FAILURE(e) && e != U_STRING_NOT_TERMINATED_WARNING) return {};
    // A UTF-16 unit takes at most 3 bytes of UTF-8, a surrogate pair taking 4 for its two units:
    // 100 units get 301 bytes, the last for the terminator.
    std::string utf8(static_cast<size_t>(n) * 3 + 1, '\0');
    int32_t longueur = 0;
    e = U_ZERO_ERROR;
    u_strToUTF8WithSub(utf8.data(), static_cast<int32_t>(utf8.size()), &longueur, unites.data(), n, 0xFFFD, nullptr,
                       &e);
    if (U_FAILURE(e)) return {};
    utf8.resize(static_cast<size_t>(longueur));
    return utf8;
}

std::string EncodeTexteWeb(const std::string& utf8, const std::string& codage)
{
    if (EstUTF8(codage) && EstUTF8Valide(utf8)) return utf8;
    UErrorCode e = U_ZERO_ERROR;
    // UTF-8 never gives more UTF-16 units than it has bytes, so this conversion needs no second
    // pass.
    std::vector<UChar> unites(utf8.size() + 1);
    int32_t n = 0;
    u_strFromUTF8WithSub(unites.data(), static_cast<int32_t>(unites.size()), &n, utf8.data(),
                         static_cast<int32_t>(utf8.size()), 0xFFFD, nullptr, &e);
    if (U_FAILURE(e)) return {};
    UConverter* c = OuvreConvertisseur(codage);
    if (c == nullptr) return {};
    // Sized for the charset's longest output per unit, so one pass is enough here as well.
    std::string octets(static_cast<size_t>(n) * static_cast<size_t>(ucnv_getMaxCharSize(c)) + 1, '\0');
    e = U_ZERO_ERROR;
    const int32_t l = ucnv_fromUChars(c, octets.data(), static_cast<int32_t>(octets.size()), unites.data(), n, &e);
    ucnv_close(c);
    if (U_FAILURE(e) && e != U_STRING_NOT_TERMINATED_WARNING) return {};
    octets.resize(static_cast<size_t>(l));
    return octets;
}

// The request carries a plain pointer that ChargementTermine reads again, so the controller must
// live until the load ends. Null removes the property.
void setCtrlWikipedia(plat::web::RequeteSchema& requete, CtrlWikipedia* ctrl)
{
    if (ctrl == nullptr)
        requete.proprietes.erase(ProtocolWikipedia::ctrlWikipediaKey());
    else
        requete.proprietes[ProtocolWikipedia::ctrlWikipediaKey()] = ctrl;
}

CtrlWikipedia* ctrlWikipedia(const plat::web::RequeteSchema& requete)
{
    return static_cast<CtrlWikipedia*>(requete.Propriete(ProtocolWikipedia::ctrlWikipediaKey()));
}

std::string wikipediaAsHttpRequest(const plat::web::RequeteSchema& requete)
{
    const size_t deuxPoints = requete.url.find(':');
    if (deuxPoints == std::string::npos) return "http://" + requete.url;
    std::string reste = requete.url.substr(deuxPoints + 1);
    if (reste.rfind("//", 0) != 0) reste = "//" + reste;
    return "http:" + reste;
}

plat::web::FabriqueChargeurSchema ProtocolWikipedia::Fabrique(std::chrono::milliseconds delaiGarde)
{
    return [delaiGarde](const plat::web::RequeteSchema& requete, plat::web::ClientSchema& client) {
        return std::unique_ptr<plat::web::ChargeurSchema>(new ProtocolWikipedia(requete, client, delaiGarde));
    };
}

void ProtocolWikipedia::registerProtocol()
{
    static std::once_flag fait;
    std::call_once(fait, [] { plat::web::EnregistreSchemaAsynchroneProcessus(protocolScheme(), Fabrique()); });
}

bool ProtocolWikipedia::canInitWithRequest(const std::string& url)
{
    const size_t deuxPoints = url.find(':');
    return deuxPoints != std::string::npos && Minuscules(url.substr(0, deuxPoints)) == protocolScheme();
}

// Replaces the folder for the whole process; with an empty one ServeRessource looks in the bundle
// alone.
void ProtocolWikipedia::MetsDossierRessources(const std::string& dossier)
{
    DossierRessources() = dossier;
}

ProtocolWikipedia::ProtocolWikipedia(const plat::web::RequeteSchema& requete, plat::web::ClientSchema& client,
                                     std::chrono::milliseconds delaiGarde)
    : maRequete(canonicalRequestForRequest(requete)), monClient(client), monDelaiGarde(delaiGarde)
{}

// The posted timer cannot be withdrawn, so it is disarmed; the connection is cancelled because
// this object is its delegate.
ProtocolWikipedia::~ProtocolWikipedia()
{
    clearTimeoutConnexionWiki();
    if (maConnexion) maConnexion->Annule();
}

// Reports one failure at most, and none once the load has ended. fini_ is set before the client is
// called and nothing is read afterwards, since the client may destroy this object; callers return
// at once for the same reason.
void ProtocolWikipedia::Echoue(int code, const std::string& message, const std::string& sousJacente)
{
    if (fini_) return;
    fini_ = true;
    plat::web::ErreurWeb erreur{kDomaineErreur, code, message, {}};
    if (!sousJacente.empty()) erreur.informations[kCleErreurConnexion] = sousJacente;
    monClient.Echec(erreur);
}

void ProtocolWikipedia::ServeRessource()
{
    // The min keeps substr within range when the URL is shorter than the prefix.
    std::string reste = maRequete.url.substr(std::min(maRequete.url.size(), Utf8(kPrefixeInterneWikipedia).size()));
    reste = reste.substr(0, reste.find_first_of("?#"));
    const size_t barre = reste.rfind('/');
    // Only the last component names the resource: "a/b/x.html?y" looks for "x.html".
    const std::string composant = barre == std::string::npos ? reste : reste.substr(barre + 1);
    const size_t point = composant.rfind('.');
    std::string chemin;
    // Both a name and an extension are required: ".html" and "page." leave the path empty and end
    // as a missing resource.
    if (point != std::string::npos && point > 0 && point + 1 < composant.size() &&
        composant.find('\0') == std::string::npos) {
        const std::string nom = composant.substr(0, point);
        const std::string extension = composant.substr(point + 1);
        if (!DossierRessources().empty()) {
            const std::string local = DossierRessources() + "/" + nom + "." + extension;
            if (std::ifstream(local, std::ios::binary)) chemin = local;
        }
        if (chemin.empty())
            chemin = plat::Paquet::Principal().CheminRessource(std::string(kDossierAffichage) + "/" + nom, extension);
    }
    bool lu = false;
    const std::string contenu = chemin.empty() ? std::string() : LisFichier(chemin, lu);
    if (!lu) {
        Echoue(kErreurRessourceAbsente, "resource not found: " + composant);
        return;
    }
    plat::web::ReponseSchema reponse;
    reponse.url = maRequete.url;
    reponse.typeMIME = "text/html";
    reponse.codage = "utf-8";
    reponse.longueur = static_cast<long long>(contenu.size());
    reponse.pasDeCache = true;
    // Each call to the client may destroy this object, so a weak pointer held on the stack is
    // tested before a member is used again.
    std::weak_ptr<bool> vivant = monVivant;
    fini_ = true;
    monClient.Reponse(reponse);
    if (vivant.expired()) return;
    if (!contenu.empty()) monClient.Donnees(contenu.data(), contenu.size());
    if (vivant.expired()) return;
    monClient.Fin();
}

void ProtocolWikipedia::startLoading()
{
    if (fini_ || maConnexion) return;
    CtrlWikipedia* ctrl = ctrlWikipedia(maRequete);
    // Without a controller, an internal address is treated like any other and must pass the host
    // test below.
    if (ctrl != nullptr && CtrlWikipedia::EstAdresseInterne(UniChaine(maRequete.url, UniChaine::kCodageUTF8))) {
        ServeRessource();
        return;
    }
    const std::string http = wikipediaAsHttpRequest(maRequete);
    if (!EstHotePermis(http)) {
        Echoue(kErreurConnexion, "connection failed", "host not allowed: " + HoteDe(http));
        return;
    }
    monData.clear();
    // The switch is shared with the timer's closure: setting it to false is enough to make the
    // timer do nothing when it fires.
    monTimeout = std::make_shared<bool>(true);
    plat::net::RequeteHTTP requete{http};
    requete.privee = maRequete.navigationPrivee;
    maConnexion = std::make_unique<plat::net::ChargementHTTP>(requete, static_cast<DelegueChargementHTTP&>(*this));
    std::weak_ptr<bool> vivant = monVivant;
    const std::shared_ptr<bool> interrupteur = monTimeout;
    // The closure tests vivant first, as this may be gone by then. The guard is posted before
    // Commence, so it covers the load from its start.
    plat::Boucle::Courante().ExecuteApres(monDelaiGarde, [this, vivant, interrupteur] {
        if (!vivant.expired()) timeoutConnexionWiki(interrupteur);
    });
    maConnexion->Commence();
}

// Ends the load without a word to the client; with fini_ set, a late failure stays silent and
// startLoading does nothing.
void ProtocolWikipedia::stopLoading()
{
    clearTimeoutConnexionWiki();
    if (maConnexion) maConnexion->Annule();
    fini_ = true;
}

void ProtocolWikipedia::clearTimeoutConnexionWiki()
{
    if (monTimeout) *monTimeout = false;
}

// Runs only while the switch is on, that is, before any response, data, failure or stop has
// cleared it.
void ProtocolWikipedia::timeoutConnexionWiki(const std::shared_ptr<bool>& timeout)
{
    if (!timeout || !*timeout) return;
    if (maConnexion) maConnexion->Annule();
    clearTimeoutConnexionWiki();
    Echoue(kErreurDelai, "no answer from the encyclopedia");
}

// The host is tested again on the request about to leave, whose address may differ from the one
// startLoading checked; false refuses it. The cache is preferred to the network.
bool ProtocolWikipedia::RequeteAEnvoyer(plat::net::RequeteHTTP& requete, const plat::net::ReponseHTTP*)
{
    if (!EstHotePermis(requete.url)) return false;
    requete.delai = std::chrono::seconds(5);
    requete.politique = plat::net::PolitiqueCache::DonneesEnCacheSinonCharge;
    requete.privee = maRequete.navigationPrivee;
    return true;
}

bool ProtocolWikipedia::AccepteMiseEnCache(const plat::net::ReponseHTTP&)
{
    return true;
}

void ProtocolWikipedia::ReponseRecue(const plat::net::ReponseHTTP& reponse)
{
    clearTimeoutConnexionWiki();
    maReponse = reponse;
    // Room for the page and the head block the builder adds: the built
    // page then takes the same buffer.
    if (reponse.longueur > 0 &&
        static_cast<unsigned long long>(reponse.longueur) <= plat::net::ChargementHTTP::kTailleMax)
        monData.reserve(static_cast<size_t>(reponse.longueur) + kPlaceEntete);
    plat::web::ReponseSchema r;
    // The client is given the address it asked for, in our scheme, not the HTTP one. The type and
    // charset are announced here, before the body is rebuilt, so the body must keep to them.
    r.url = maRequete.url;
    r.typeMIME = reponse.typeMIME;
    r.codage = reponse.codage;
    r.longueur = reponse.longueur;
    monClient.Reponse(r);
}

// Nothing is passed on yet: the page can only be rebuilt and filtered once it is whole.
void ProtocolWikipedia::DonneesRecues(const char* octets, size_t taille)
{
    clearTimeoutConnexionWiki();
    monData.append(octets, taille);
}

void ProtocolWikipedia::ChargementEchoue(const plat::net::ErreurChargement& erreur)
{
    clearTimeoutConnexionWiki();
    // Cached data is preferred to a new load, so an entry left after a failure could be served
    // next time. Both the requested address and the one that answered are removed.
    plat::net::CacheURL::Partage().Retire(wikipediaAsHttpRequest(maRequete));
    if (maReponse) plat::net::CacheURL::Partage().Retire(maReponse->url);
    Echoue(kErreurConnexion, "connection failed",
           erreur.domaine + " " + std::to_string(erreur.code) + ": " + erreur.message);
}

void ProtocolWikipedia::ChargementTermine()
{
    clearTimeoutConnexionWiki();
    CtrlWikipedia* ctrl = ctrlWikipedia(maRequete);
    // Another type, or a request without controller, goes to the client byte for byte.
    if (maReponse && Minuscules(maReponse->typeMIME) == "text/html" && ctrl != nullptr) {
        const bool utf8 = EstUTF8(maReponse->codage) && EstUTF8Valide(monData);
        // Well-formed UTF-8 is moved without a copy, which leaves monData to be filled again
        // below. Text in another charset is decoded here and encoded back, because the client
        // already knows the charset announced.
        std::string page = utf8 ? std::move(monData) : DecodeTexteWeb(monData, maReponse->codage);
        // An image description page is rebuilt as a page of our own; an article keeps its content
        // and receives our head block.
        const bool construite = CtrlWikipedia::EstAdresseFichier(UniChaine(maRequete.url, UniChaine::kCodageUTF8))
                                    ? ctrl->ConstruisPageFichier(page)
                                    : ctrl->InsereEntete(page);
        if (!construite) {
            Echoue(kErreurConstructionPage, "the page could not be built");
            return;
        }
        // The filter reads the page after its rebuilding, and a refusal comes before any of the
        // body reaches the client.
        if (DonnePrefsEnVigueur().accesWikipedia.filtrerContenuAdulte != 0 && ctrl->ContientContenuAdulte(page)) {
            Echoue(kErreurContenuAdulte, "page refused by the adult-content filter");
            return;
        }
        // The builder's page is well-formed UTF-8 when what it was given and
        // our own texts are; it is checked all the same.
        monData = utf8 && EstUTF8Valide(page) ? std::move(page) : EncodeTexteWeb(page, maReponse->codage);
    }
    std::weak_ptr<bool> vivant = monVivant;
    // Set before the client is called, so that a stop or a failure arising from these calls
    // reports nothing more.
    fini_ = true;
    if (!monData.empty()) monClient.Donnees(monData.data(), monData.size());
    if (vivant.expired()) return;
    monClient.Fin();
}
