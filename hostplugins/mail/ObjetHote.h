#pragma once
// An object of a mail host as the plug-ins reach it: an instance of a host
// class (ClasseHote) that answers messages by their selector, the way the
// host's own code talks to it. Whether it answers a message is asked
// before sending it; a message it does not answer gives an empty value.
//
// The values that messages take and give (ValeurHote) are the few kinds
// the plug-ins exchange with their hosts: nothing, a boolean, an integer,
// a text, another host object, a class, a window of the window model, an
// editable web document, and a text adapter. Reading a value as a kind it
// does not hold answers that kind's empty value.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <variant>

class ClasseHote;
class ObjetHote;
class TexoProtoTexteur;
class VueWeb;

namespace plat::ui {
class Fenetre;
}

using ValeurHote =
    std::variant<std::monostate, bool, std::int64_t, std::string, std::shared_ptr<ObjetHote>, ClasseHote*,
                 plat::ui::Fenetre*, std::shared_ptr<VueWeb>, std::shared_ptr<TexoProtoTexteur>>;

// The value's content of one kind; that kind's empty value otherwise.
template <class T>
T ValeurDe(const ValeurHote& v)
{
    if (const T* p = std::get_if<T>(&v)) return *p;
    return T{};
}

class ObjetHote : public std::enable_shared_from_this<ObjetHote> {
public:
    // `classe`: the object's class; it must outlive the object (a class
    // lives as long as the host's process).
    explicit ObjetHote(ClasseHote* classe) : maClasse(classe) {}
    virtual ~ObjetHote() = default;
    ObjetHote(const ObjetHote&) = delete;
    ObjetHote& operator=(const ObjetHote&) = delete;

    ClasseHote* Classe() const { return maClasse; }
    // Whether its class or one of its superclasses has the method.
    bool RepondA(const std::string& selecteur) const;
    // Runs the method of the selector on the object; an empty value when it
    // does not answer it.
    ValeurHote Envoie(const std::string& selecteur, const ValeurHote& argument = {});
    // Exactly of that class (isMemberOfClass:).
    bool EstMembreDe(const ClasseHote* classe) const { return classe != nullptr && classe == maClasse; }
    // Of that class or a subclass (isKindOfClass:).
    bool EstUn(const ClasseHote* classe) const;

private:
    ClasseHote* maClasse;
};
