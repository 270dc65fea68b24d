#pragma once

#include "lumenkit/render/nodes/lkTextNode.h"

namespace lumenkit {

/// Shows the census of framework objects in the top left corner, live.
class lkObjectList final : public lkObject, public ISingleton {
public:
    static void declare(Type<lkObjectList>& type);
    /// Null while there is none.
    static lkObjectList* instance();

private:
    void onCreate() override;
    void OBJSUpdate_onUpdate();
    void refresh();

    Auto<lkTextNode> _objectlist{"_objectlist"};
};

} // namespace lumenkit
