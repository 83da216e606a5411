#pragma once

#include <nlohmann/json.hpp>

#include <cstddef>
#include <map>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

/// The readable form of a save record: a JSON object of its fields by name, nested records and lists
/// included. For logs and for tools that show what a player has; the save files stay binary.
namespace Quenvar::Music::Data::RecordJson {

template <class T>
nlohmann::json ToJson(const T& value);

namespace Detail {

template <class T>
concept Record = requires {
    T::FieldNames();
};

/// Takes the fields that a record's `serialize` hands it, and names them from the record's field list.
class Writer {
public:
    explicit Writer(std::string names) : names(std::move(names)) {}

    template <class... Fields>
    void operator()(const Fields&... fields) {
        (Add(fields), ...);
    }

    nlohmann::json object = nlohmann::json::object();

private:
    template <class Field>
    void Add(const Field& field) {
        object[NextName()] = ToJson(field);
    }

    std::string NextName() {
        std::size_t comma = names.find(',', at);
        std::string name = names.substr(at, comma == names.npos ? names.npos : comma - at);
        at = comma == names.npos ? names.size() : comma + 1;
        std::size_t first = name.find_first_not_of(' '), last = name.find_last_not_of(' ');
        return first == name.npos ? name : name.substr(first, last - first + 1);
    }

    std::string names;
    std::size_t at = 0;
};

}  // namespace Detail

template <class T>
nlohmann::json ToJson(const T& value) {
    if constexpr (Detail::Record<T>) {
        Detail::Writer writer(T::FieldNames());
        // `serialize` only reads the fields when writing; it is not const because loading shares it.
        const_cast<T&>(value).serialize(writer);
        return writer.object;
    } else if constexpr (std::is_enum_v<T>) {
        return static_cast<std::underlying_type_t<T>>(value);
    } else if constexpr (requires {
                             value.begin();
                             value.end();
                         } &&
                         !std::is_same_v<T, std::string>) {
        nlohmann::json list = nlohmann::json::array();
        if constexpr (requires { typename T::mapped_type; }) {
            list = nlohmann::json::object();
            for (const auto& [key, item] : value) list[nlohmann::json(key).dump()] = ToJson(item);
        } else {
            for (const auto& item : value) list.push_back(ToJson(item));
        }
        return list;
    } else {
        return value;
    }
}

}  // namespace Quenvar::Music::Data::RecordJson
