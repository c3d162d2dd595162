#include "platform/net/ChargementHTTP.h"

#include <curl/curl.h>
#include <sys/socket.h>

#include <algorithm>
#include <cctype>
#include <mutex>
#include <stdexcept>
#include <utility>
#include <vector>

#include "platform/net/CacheURL.h"
#include "platform/net/MagasinCookies.h"

namespace plat::net {

DelegueChargementHTTP::~DelegueChargementHTTP() = default;

bool DelegueChargementHTTP::RequeteAEnvoyer(RequeteHTTP&, const ReponseHTTP*)
{
    return true;
}

bool DelegueChargementHTTP::AccepteMiseEnCache(const ReponseHTTP&)
{
    return true;
}

namespace {

void InitialiseCurl()
{
    static std::once_flag fait;
    std::call_once(fait, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

std::string Minuscules(std::string s)
{
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}

std::string SansBlancs(const std::string& s)
{
    size_t d = 0, f = s.size();
    while (d < f && (s[d] == ' ' || s[d] == '\t' || s[d] == '\r' || s[d] == '\n')) ++d;
    while (f > d && (s[f - 1] == ' ' || s[f - 1] == '\t' || s[f - 1] == '\r' || s[f - 1] == '\n')) --f;
    return s.substr(d, f - d);
}

// "text/html; charset=UTF-8" -> "text/html" and "UTF-8".
void LisTypeContenu(const std::string& valeur, std::string& type, std::string& codage)
{
    const size_t pv = valeur.find(';');
    type = Minuscules(SansBlancs(valeur.substr(0, pv)));
    codage.clear();
    size_t pos = pv;
    while (pos != std::string::npos) {
        const size_t suivant = valeur.find(';', pos + 1);
        const std::string param =
            SansBlancs(valeur.substr(pos + 1, suivant == std::string::npos ? std::string::npos : suivant - pos - 1));
        const size_t egal = param.find('=');
        if (egal != std::string::npos && Minuscules(SansBlancs(param.substr(0, egal))) == "charset") {
            std::string v = SansBlancs(param.substr(egal + 1));
            if (v.size() >= 2 && v.front() == '"' && v.back() == '"') v = v.substr(1, v.size() - 2);
            codage = v;
        }
        pos = suivant;
    }
}

constexpr long kTailleLecture = 128L << 10;

bool EstHTTP(const std::string& url)
{
    const std::string debut = Minuscules(url.substr(0, 8));
    return debut.rfind("http://", 0) == 0 || debut.rfind("https://", 0) == 0;
}

}  // namespace

struct ChargementHTTP::Etat {
    CURLM* multi = nullptr;
    CURL* easy = nullptr;
    std::map<curl_socket_t, Boucle::IdSource> sources;
    Boucle::IdMinuterie minuterie = 0;
    bool minuterieArmee = false;
    // What the transfer under way gathered, told to the delegate once curl
    // has returned.
    std::string entetes;
    bool enteteComplet = false;
    ReponseHTTP reponse;
    bool reponseDite = false;
    std::string redirection;  // the URL a 3xx response asks for
    std::string aLivrer;      // the chunks not told yet, when the page is not kept
    // The whole body when it is kept for the cache; the chunks are then told
    // from it (from `livre` on). It grows into a new buffer, never in
    // place once full, and is shared: a delegate's call keeps the bytes it
    // was given even when the load ends or the page grows meanwhile.
    std::shared_ptr<std::string> page;
    size_t livre = 0;
    size_t recu = 0;
    bool tropGrand = false;
    bool gardePage = false;
    char erreur[CURL_ERROR_SIZE] = {};

    static size_t Ecris(char* octets, size_t taille, size_t n, void* moi);
    static size_t Entete(char* octets, size_t taille, size_t n, void* moi);
    static int Socket(CURL*, curl_socket_t s, int quoi, void* moi, void*);
    static int Minuteur(CURLM*, long ms, void* moi);
    static curl_socket_t Ouvre(void* moi, curlsocktype, curl_sockaddr* adresse);

    ChargementHTTP* chargement = nullptr;
    size_t tailleMax = 0;
};

size_t ChargementHTTP::Etat::Ecris(char* octets, size_t taille, size_t n, void* moi)
{
    auto* e = static_cast<Etat*>(moi);
    const size_t total = taille * n;
    if (!e->redirection.empty()) return total;  // the body of a redirect is not the page
    if (e->recu + total > e->tailleMax) {
        e->tropGrand = true;
        return 0;  // aborts the transfer
    }
    e->recu += total;
    if (!e->gardePage) {
        e->aLivrer.append(octets, total);
        return total;
    }
    if (e->page->size() + total > e->page->capacity()) {
        auto plus = std::make_shared<std::string>();
        plus->reserve(std::max(2 * e->page->capacity(), e->page->size() + total));
        plus->append(*e->page);
        e->page = std::move(plus);
    }
    e->page->append(octets, total);
    return total;
}

size_t ChargementHTTP::Etat::Entete(char* octets, size_t taille, size_t n, void* moi)
{
    auto* e = static_cast<Etat*>(moi);
    const size_t total = taille * n;
    const std::string ligne(octets, total);
    if (ligne.rfind("HTTP/", 0) == 0) {  // a new head (after a 100 Continue)
        e->entetes.clear();
        e->enteteComplet = false;
    }
    e->entetes += ligne;
    if (ligne != "\r\n" && ligne != "\n") return total;
    long statut = 0;
    curl_easy_getinfo(e->easy, CURLINFO_RESPONSE_CODE, &statut);
    if (statut >= 100 && statut < 200) return total;
    e->enteteComplet = true;
    e->reponse = ReponseHTTP{};
    char* url = nullptr;
    curl_easy_getinfo(e->easy, CURLINFO_EFFECTIVE_URL, &url);
    e->reponse.url = url != nullptr ? url : e->chargement->maRequete.url;
    e->reponse.statut = statut;
    char* type = nullptr;
    curl_easy_getinfo(e->easy, CURLINFO_CONTENT_TYPE, &type);
    if (type != nullptr) LisTypeContenu(type, e->reponse.typeMIME, e->reponse.codage);
    curl_off_t longueur = -1;
    curl_easy_getinfo(e->easy, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &longueur);
    e->reponse.longueur = longueur;
    if (statut >= 300 && statut < 400 && Minuscules(e->entetes).find("\nlocation:") != std::string::npos) {
        // Resolved against the request once the transfer is done.
        e->redirection = "?";
        return total;
    }
    if (longueur > 0 && static_cast<unsigned long long>(longueur) > e->tailleMax) {
        e->tropGrand = true;
        return 0;
    }
    if (longueur > 0 && e->gardePage) e->page->reserve(static_cast<size_t>(longueur));
    return total;
}

int ChargementHTTP::Etat::Socket(CURL*, curl_socket_t s, int quoi, void* moi, void*)
{
    auto* e = static_cast<Etat*>(moi);
    ChargementHTTP* c = e->chargement;
    Boucle& boucle = *c->maBoucle;
    if (auto it = e->sources.find(s); it != e->sources.end()) {
        boucle.RetireSourceFd(it->second);
        e->sources.erase(it);
    }
    if (quoi == CURL_POLL_REMOVE) return 0;
    short evenements = 0;
    if (quoi & CURL_POLL_IN) evenements |= POLLIN;
    if (quoi & CURL_POLL_OUT) evenements |= POLLOUT;
    std::weak_ptr<bool> vivant = c->monVivant;
    e->sources[s] = boucle.AjouteSourceFd(s, evenements, [c, vivant](int fd, short recus) {
        if (vivant.expired()) return;
        int drapeaux = 0;
        if (recus & (POLLIN | POLLHUP)) drapeaux |= CURL_CSELECT_IN;
        if (recus & POLLOUT) drapeaux |= CURL_CSELECT_OUT;
        if (recus & (POLLERR | POLLNVAL)) drapeaux |= CURL_CSELECT_ERR;
        c->ActionSocket(fd, drapeaux);
    });
    return 0;
}

int ChargementHTTP::Etat::Minuteur(CURLM*, long ms, void* moi)
{
    auto* e = static_cast<Etat*>(moi);
    ChargementHTTP* c = e->chargement;
    if (e->minuterieArmee) c->maBoucle->AnnuleMinuterie(e->minuterie);
    e->minuterieArmee = false;
    if (ms < 0) return 0;
    std::weak_ptr<bool> vivant = c->monVivant;
    e->minuterieArmee = true;
    e->minuterie = c->maBoucle->ExecuteApres(std::chrono::milliseconds(ms), [c, vivant] {
        if (vivant.expired()) return;
        c->monEtat->minuterieArmee = false;
        c->ActionSocket(CURL_SOCKET_TIMEOUT, 0);
    });
    return 0;
}

curl_socket_t ChargementHTTP::Etat::Ouvre(void* moi, curlsocktype, curl_sockaddr* adresse)
{
    auto* e = static_cast<Etat*>(moi);
    ++e->chargement->monNbConnexions;
    return ::socket(adresse->family, adresse->socktype | SOCK_CLOEXEC, adresse->protocol);
}

ChargementHTTP::ChargementHTTP(RequeteHTTP requete, DelegueChargementHTTP& delegue, size_t tailleMax)
    : maRequete(std::move(requete)),
      monDelegue(delegue),
      maTailleMax(tailleMax),
      monVivant(std::make_shared<bool>(true))
{}

ChargementHTTP::~ChargementHTTP()
{
    if (monEtat) Ferme();
}

void ChargementHTTP::VerifieFil() const
{
    if (maBoucle && !maBoucle->EstCourante())
        throw std::logic_error("ChargementHTTP: used outside the thread that started it");
}

template <typename F>
bool ChargementHTTP::Dis(F f)
{
    std::weak_ptr<bool> vivant = monVivant;
    f();
    return !vivant.expired() && !fini_;
}

bool ChargementHTTP::EstEnCours() const
{
    return commence_ && !fini_;
}

void ChargementHTTP::Commence()
{
    if (commence_) return;
    maBoucle = Boucle::Courante().Partage();
    commence_ = true;
    InitialiseCurl();
    dansCommence_ = true;
    struct Garde {
        bool& drapeau;
        ~Garde() { drapeau = false; }
    } garde{dansCommence_};
    if (!Dis([&] {
            if (!monDelegue.RequeteAEnvoyer(maRequete, nullptr)) Echoue(kErreurRedirection, "request refused");
        }))
        return;
    if (maRequete.politique == PolitiqueCache::DonneesEnCacheSinonCharge && !maRequete.privee) {
        std::weak_ptr<bool> vivant = monVivant;
        if (CacheURL::Partage().Cherche(maRequete.url)) {
            // Told from the loop, as a network load would be.
            maBoucle->Poste([this, vivant] {
                if (!vivant.expired() && !fini_) ServeDepuisCache();
            });
            return;
        }
    }
    if (!Connecte()) return;
}

void ChargementHTTP::ServeDepuisCache()
{
    auto entree = CacheURL::Partage().Cherche(maRequete.url);
    if (!entree) {
        if (!Connecte()) return;
        return;
    }
    entree->reponse.depuisCache = true;
    if (!Dis([&] { monDelegue.ReponseRecue(entree->reponse); })) return;
    if (!entree->donnees.empty() &&
        !Dis([&] { monDelegue.DonneesRecues(entree->donnees.data(), entree->donnees.size()); }))
        return;
    fini_ = true;
    monDelegue.ChargementTermine();
}

void ChargementHTTP::Echoue(int code, const std::string& message, const std::string& domaine)
{
    if (fini_) return;
    fini_ = true;
    if (monEtat) Ferme();
    if (dansCommence_) {
        // Told from the loop, as every other call of the delegate (unless
        // the load is cancelled or destroyed meanwhile).
        std::weak_ptr<bool> vivant = monVivant;
        maBoucle->Poste([this, vivant, erreur = ErreurChargement{domaine, code, message}] {
            if (!vivant.expired() && !annule_) monDelegue.ChargementEchoue(erreur);
        });
        return;
    }
    monDelegue.ChargementEchoue(ErreurChargement{domaine, code, message});
}

bool ChargementHTTP::Connecte()
{
    if (!EstHTTP(maRequete.url)) {
        Echoue(kErreurURL, "not an http or https URL: " + maRequete.url);
        return false;
    }
    if (monEtat) Ferme();
    monEtat = std::make_unique<Etat>();
    Etat& e = *monEtat;
    e.chargement = this;
    e.tailleMax = maTailleMax;
    e.gardePage = maRequete.politique != PolitiqueCache::IgnoreCache && !maRequete.privee;
    if (e.gardePage) e.page = std::make_shared<std::string>();
    e.multi = curl_multi_init();
    e.easy = curl_easy_init();
    if (e.multi == nullptr || e.easy == nullptr) {
        Echoue(kErreurAutre, "cannot make a connection");
        return false;
    }
    curl_multi_setopt(e.multi, CURLMOPT_SOCKETFUNCTION, &Etat::Socket);
    curl_multi_setopt(e.multi, CURLMOPT_SOCKETDATA, &e);
    curl_multi_setopt(e.multi, CURLMOPT_TIMERFUNCTION, &Etat::Minuteur);
    curl_multi_setopt(e.multi, CURLMOPT_TIMERDATA, &e);
    curl_multi_setopt(e.multi, CURLMOPT_MAX_TOTAL_CONNECTIONS, 1L);
    curl_easy_setopt(e.easy, CURLOPT_URL, maRequete.url.c_str());
    curl_easy_setopt(e.easy, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(e.easy, CURLOPT_FOLLOWLOCATION, 0L);
    curl_easy_setopt(e.easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(e.easy, CURLOPT_FORBID_REUSE, 1L);
    curl_easy_setopt(e.easy, CURLOPT_FRESH_CONNECT, 1L);
    curl_easy_setopt(e.easy, CURLOPT_ACCEPT_ENCODING, "");
    curl_easy_setopt(e.easy, CURLOPT_TIMEOUT_MS, static_cast<long>(std::max<long long>(1, maRequete.delai.count())));
    curl_easy_setopt(e.easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(maTailleMax));
    curl_easy_setopt(e.easy, CURLOPT_WRITEFUNCTION, &Etat::Ecris);
    curl_easy_setopt(e.easy, CURLOPT_WRITEDATA, &e);
    curl_easy_setopt(e.easy, CURLOPT_HEADERFUNCTION, &Etat::Entete);
    curl_easy_setopt(e.easy, CURLOPT_HEADERDATA, &e);
    curl_easy_setopt(e.easy, CURLOPT_OPENSOCKETFUNCTION, &Etat::Ouvre);
    curl_easy_setopt(e.easy, CURLOPT_OPENSOCKETDATA, &e);
    curl_easy_setopt(e.easy, CURLOPT_ERRORBUFFER, e.erreur);
    curl_easy_setopt(e.easy, CURLOPT_USERAGENT, "Elvorin");
    // Large reads: a page comes in a few turns of the loop, not one per 16 KiB.
    curl_easy_setopt(e.easy, CURLOPT_BUFFERSIZE, kTailleLecture);
    // A private load has no cookie engine: it sends none and keeps none.
    if (!maRequete.privee) MagasinCookies::Partage().Attache(e.easy);
    if (curl_multi_add_handle(e.multi, e.easy) != CURLM_OK) {
        Echoue(kErreurAutre, "cannot start the connection");
        return false;
    }
    return true;
}

void ChargementHTTP::Ferme()
{
    if (!monEtat) return;
    Etat& e = *monEtat;
    for (const auto& [fd, id] : e.sources) maBoucle->RetireSourceFd(id);
    e.sources.clear();
    if (e.minuterieArmee) maBoucle->AnnuleMinuterie(e.minuterie);
    e.minuterieArmee = false;
    if (e.multi != nullptr && e.easy != nullptr) curl_multi_remove_handle(e.multi, e.easy);
    // The handle's removal may ask to forget its sockets: nothing left to do.
    for (const auto& [fd, id] : e.sources) maBoucle->RetireSourceFd(id);
    e.sources.clear();
    if (e.easy != nullptr) curl_easy_cleanup(e.easy);
    if (e.multi != nullptr) curl_multi_cleanup(e.multi);
    if (e.minuterieArmee) maBoucle->AnnuleMinuterie(e.minuterie);
    monEtat.reset();
}

void ChargementHTTP::Annule()
{
    VerifieFil();
    annule_ = true;
    if (!commence_ || fini_) return;
    fini_ = true;
    Ferme();
}

void ChargementHTTP::ActionSocket(int fd, int evenements)
{
    if (!monEtat || fini_) return;
    int enCours = 0;
    curl_multi_socket_action(monEtat->multi, fd, evenements, &enCours);
    Traite();
}

void ChargementHTTP::Traite()
{
    if (!monEtat || fini_) return;
    Etat& e = *monEtat;
    if (e.enteteComplet && e.redirection.empty() && !e.reponseDite) {
        e.reponseDite = true;
        const ReponseHTTP reponse = e.reponse;
        if (!Dis([&] { monDelegue.ReponseRecue(reponse); })) return;
    }
    if (!monEtat) return;
    if (monEtat->reponseDite && monEtat->gardePage && monEtat->page->size() > monEtat->livre) {
        const std::shared_ptr<std::string> tenue = monEtat->page;
        const size_t debut = monEtat->livre;
        const size_t n = tenue->size() - debut;
        monEtat->livre = tenue->size();
        if (!Dis([&] { monDelegue.DonneesRecues(tenue->data() + debut, n); })) return;
    } else if (!monEtat->aLivrer.empty() && monEtat->reponseDite) {
        // Told from a buffer of its own (the delegate may end the load in
        // its call), which then takes the next chunks.
        std::string morceau;
        morceau.swap(monEtat->aLivrer);
        if (!Dis([&] { monDelegue.DonneesRecues(morceau.data(), morceau.size()); })) return;
        if (monEtat && monEtat->aLivrer.empty()) {
            morceau.clear();
            monEtat->aLivrer.swap(morceau);
        }
    }
    if (!monEtat) return;
    int restants = 0;
    CURLMsg* message = nullptr;
    while ((message = curl_multi_info_read(monEtat->multi, &restants)) != nullptr) {
        if (message->msg != CURLMSG_DONE) continue;
        const CURLcode resultat = message->data.result;
        Etat& fin = *monEtat;
        if (resultat == CURLE_OK && !fin.redirection.empty()) {
            char* ailleurs = nullptr;
            if (curl_easy_getinfo(fin.easy, CURLINFO_REDIRECT_URL, &ailleurs) != CURLE_OK || ailleurs == nullptr) {
                Echoue(kErreurRedirection, "redirect without a readable address");
                return;
            }
            fin.redirection = ailleurs;
            if (++monNbRedirections > kRedirectionsMax) {
                Echoue(kErreurRedirection, "too many redirects");
                return;
            }
            RequeteHTTP proposee = maRequete;
            proposee.url = fin.redirection;
            const ReponseHTTP redirection = fin.reponse;
            bool accepte = false;
            if (!Dis([&] { accepte = monDelegue.RequeteAEnvoyer(proposee, &redirection); })) return;
            if (!accepte) {
                Echoue(kErreurRedirection, "redirect refused: " + proposee.url);
                return;
            }
            maRequete = proposee;
            Connecte();
            return;
        }
        if (resultat == CURLE_OK) {
            if (!fin.reponseDite) {
                fin.reponseDite = true;
                const ReponseHTTP reponse = fin.reponse;
                if (!Dis([&] { monDelegue.ReponseRecue(reponse); })) return;
            }
            if (!monEtat) return;
            if (monEtat->gardePage && monEtat->reponse.statut == 200) {
                const ReponseHTTP reponse = monEtat->reponse;
                bool garde = false;
                if (!Dis([&] { garde = monDelegue.AccepteMiseEnCache(reponse); })) return;
                if (garde) {
                    // Moved unless a call under way still reads it.
                    std::string& page = *monEtat->page;
                    CacheURL::Partage().Stocke(reponse.url, reponse,
                                               monEtat->page.use_count() == 1 ? std::move(page) : page);
                }
            }
            fini_ = true;
            Ferme();
            monDelegue.ChargementTermine();
            return;
        }
        std::string detail = fin.erreur[0] != '\0' ? fin.erreur : curl_easy_strerror(resultat);
        int code = kErreurAutre;
        if (fin.tropGrand || resultat == CURLE_FILESIZE_EXCEEDED) {
            code = kErreurTropGrand;
            detail = "too large: the page exceeds " + std::to_string(maTailleMax) + " bytes";
        } else if (resultat == CURLE_OPERATION_TIMEDOUT) {
            code = kErreurDelai;
        } else if (resultat == CURLE_PARTIAL_FILE) {
            code = kErreurTronque;
        } else if (resultat == CURLE_COULDNT_CONNECT || resultat == CURLE_COULDNT_RESOLVE_HOST ||
                   resultat == CURLE_RECV_ERROR || resultat == CURLE_SEND_ERROR || resultat == CURLE_GOT_NOTHING ||
                   resultat == CURLE_SSL_CONNECT_ERROR || resultat == CURLE_PEER_FAILED_VERIFICATION) {
            code = kErreurConnexion;
        } else if (resultat == CURLE_UNSUPPORTED_PROTOCOL || resultat == CURLE_URL_MALFORMAT) {
            code = kErreurURL;
        }
        Echoue(code, detail);
        return;
    }
}

}  // namespace plat::net
