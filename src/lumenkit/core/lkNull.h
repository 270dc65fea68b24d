#pragma once

#include "lumenkit/core/lkCreation.h"

namespace lumenkit {

/// What creating an unknown type gives: it absorbs every use by name with a log line. A link to it is empty.
class lkNull final : public lkCreation {
public:
    static lkNull& that();

    /// Throws if there is one already.
    lkNull();
    ~lkNull() override { endLife(); }
    lkNull(const lkNull&) = delete;
    lkNull& operator=(const lkNull&) = delete;

    lkNull& getProperty(std::string_view name);
    void setProperty(std::string_view name, const Value& value);
    bool deleteProperty(std::string_view name);
    bool hasProperty(std::string_view name);
    lkNull& callProperty(std::string_view name, const List& values);

    Value applyMethod(std::string_view name, const List& values) override;
    std::string toString() const override { return "NULL"; }
};

} // namespace lumenkit
