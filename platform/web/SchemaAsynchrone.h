#pragma once
// Schemes of ours answered later: a web view hands each request of such a
// scheme (its page or a resource of its page) to a new load made by the
// scheme's factory; the load answers, from the run loop of the view's
// thread, through the view's client: a response, data chunks and the end, or
// a failure with an error domain and code. The view stops its loads when it
// stops loading (Arrete) and when it goes.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>

namespace plat::web {

// One request of a scheme of ours.
struct RequeteSchema {
    // The view's identifier of the request (its resource-load events name it).
    std::uint64_t identifiant = 0;
    std::string url;
    // Pointers travelling with the request under names (not owned).
    std::map<std::string, void*> proprietes;
    // The view browses privately: the load keeps nothing once over (no page
    // in a shared cache, no cookie) and reads nothing others kept.
    bool navigationPrivee = false;

    void* Propriete(const std::string& cle) const
    {
        auto it = proprietes.find(cle);
        return it == proprietes.end() ? nullptr : it->second;
    }
};

struct ReponseSchema {
    std::string url;
    std::string typeMIME = "text/html";
    // The text-encoding name of the data; empty when none.
    std::string codage;
    // The data's length; -1 when unknown.
    long long longueur = -1;
    // The view must not keep the answer.
    bool pasDeCache = false;
};

struct ErreurWeb {
    std::string domaine;
    int code = 0;
    std::string message;
    // What the error carries besides (an underlying error under its key).
    std::map<std::string, std::string> informations;
};

// What a load answers to; calls after the end or the failure are ignored.
class ClientSchema {
public:
    virtual ~ClientSchema();
    virtual void Reponse(const ReponseSchema& reponse) = 0;
    virtual void Donnees(const char* octets, size_t taille) = 0;
    virtual void Fin() = 0;
    virtual void Echec(const ErreurWeb& erreur) = 0;
};

// One load of a request: started once, stopped at most once (after which it
// tells its client nothing more). The view owns it.
class ChargeurSchema {
public:
    virtual ~ChargeurSchema();
    virtual void Commence() = 0;
    virtual void Arrete() = 0;
};

using FabriqueChargeurSchema =
    std::function<std::unique_ptr<ChargeurSchema>(const RequeteSchema& requete, ClientSchema& client)>;

// The process's schemes answered later, for every web view (a view's own
// registration comes first). Any thread; a null factory removes the scheme.
void EnregistreSchemaAsynchroneProcessus(const std::string& schema, FabriqueChargeurSchema f);
// The factory of the scheme; empty when none.
FabriqueChargeurSchema SchemaAsynchroneProcessus(const std::string& schema);

}  // namespace plat::web
