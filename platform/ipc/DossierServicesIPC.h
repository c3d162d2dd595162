#pragma once
// Where the named services of the user live, and who may talk to them.
//
// The folder is "$XDG_RUNTIME_DIR/elvorin" (without that variable:
// "/tmp/elvorin-<uid>"), made with mode 0700. A folder that is a symbolic
// link, not a folder, owned by someone else or open to group or others is
// refused: no service is registered or reached through it, and a log line
// says why. A service's socket file is named after the service: every byte
// outside [A-Za-z0-9_-] (and a leading '.') is written %XX, so no name
// reaches outside the folder; a name whose file would not fit in a socket
// address gets a hashed name instead.

#include <sys/socket.h>
#include <sys/types.h>

#include <string>
#include <string_view>

namespace plat {

class DossierServicesIPC {
public:
    // The folder, made when missing; empty (and a log line) when refused.
    static std::string Dossier();
    // Whether `chemin` is a folder fit for the services of user `uid`
    // (checked without following a symbolic link); `raison` says why not.
    static bool DossierConvient(const std::string& chemin, uid_t uid, std::string* raison = nullptr);
    // The socket file's name of a service (no folder); empty for an empty
    // name.
    static std::string NomFichier(std::string_view nom);
    // The socket file's path of a service; empty when the name is empty or
    // the folder is refused.
    static std::string Chemin(std::string_view nom);
    // Whether a peer whose credentials are `pair` may talk to a process of
    // user `uid`: only the same user.
    static bool PairAccepte(const ucred& pair, uid_t uid);
    // The credentials of the peer of a connected socket; false when they
    // cannot be read.
    static bool LisPair(int fd, ucred& pair);
};

}  // namespace plat
