#pragma once
// A notification centre: observers of a name (and optionally of one sender)
// are called, in the order they were added, on the thread that posts.

#include <any>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace plat {

struct Notification {
    std::string nom;
    const void* objet = nullptr;  // the sender, may be null
    std::any infos{};
};

class CentreNotifications {
public:
    using IdObservateur = std::uint64_t;
    using Rappel = std::function<void(const Notification&)>;

    // The process's default centre.
    static CentreNotifications& ParDefaut();

    // Observes `nom` (every name when empty) from `objet` (every sender when
    // null).
    IdObservateur AjouteObservateur(const std::string& nom, const void* objet, Rappel rappel);
    void RetireObservateur(IdObservateur id);
    // Calls the observers of the notification; an observer may remove itself
    // or others while being called.
    void Poste(const Notification& n);
    void Poste(const std::string& nom, const void* objet = nullptr) { Poste(Notification{nom, objet}); }

private:
    struct Observateur {
        IdObservateur id;
        std::string nom;
        const void* objet;
        std::shared_ptr<Rappel> rappel;
    };
    std::mutex m_;
    std::vector<Observateur> observateurs_;
    IdObservateur prochain_ = 1;
};

}  // namespace plat
