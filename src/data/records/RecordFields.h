#pragma once

#include <string>
#include <string_view>

/// Declares a save record's fields once, in their stored order: for the binary save files and for the
/// readable form of `RecordJson`, so that the two can never list different fields.
#define QUENVAR_RECORD_FIELDS(...)     \
    template <class Archive>           \
    void serialize(Archive& archive) { \
        archive(__VA_ARGS__);          \
    }                                  \
    static std::string FieldNames() {  \
        return #__VA_ARGS__;           \
    }

/// The same for a record that extends another: the base's fields come first.
#define QUENVAR_RECORD_FIELDS_AFTER(Base, ...)         \
    template <class Archive>                           \
    void serialize(Archive& archive) {                 \
        Base::serialize(archive);                      \
        archive(__VA_ARGS__);                          \
    }                                                  \
    static std::string FieldNames() {                  \
        return Base::FieldNames() + ", " #__VA_ARGS__; \
    }
