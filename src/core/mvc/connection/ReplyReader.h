#pragma once

#include "core/mvc/connection/Data.h"
#include "core/protocols/ActionRecord.h"
#include "platform/core/declarations.h"

namespace core {

// Binds the record's reply to a model's reader of the whole raw body; the model is the data
// root's, made now.
template <class Model>
void bindReader(Data& data, const ActionRecord& record,
                void (Model::*reader)(platform::ByteArray&)) {
  const auto model = data.createObject<Model>();
  data.registerDataCallback(
      record, [model, reader](const Reply& reply) { ((*model).*reader)(reply.body); });
}

}  // namespace core
