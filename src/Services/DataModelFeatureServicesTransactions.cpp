#include <utility>

#include "orvane/Services/DataModelFeatureServices.h"
#include "orvane/Settings/FeaturePolicies.h"
#include "orvane/Transactions/TransactionManager.h"

namespace orvane {

// Only the current settings are attached, so only their changes are ever recorded.
TransactionManager& DataModelFeatureServices::GetTransactionManagerRef() {
    if (m_transactions == nullptr) {
        m_transactions =
            std::make_unique<TransactionManager>(GetCurrentSettings(), GetFeaturePolicies(), m_featureChanges, *this);
    }
    return *m_transactions;
}

// Recording begins with the outermost group, which holds every transaction that can be undone.
void DataModelFeatureServices::RecordTransactions() {
    TransactionManager& transactions = GetTransactionManagerRef();
    if (!std::exchange(m_isRecording, true)) {
        transactions.StartRecording();
        transactions.BeginGroupTransaction();
    }
}

bool DataModelFeatureServices::CanUndo() const {
    return const_cast<DataModelFeatureServices*>(this)->GetTransactionManagerRef().CanUndo();
}

void DataModelFeatureServices::UndoLastTransaction() {
    GetTransactionManagerRef().UndoLastTransaction();
}

std::unique_ptr<TransactionRef> DataModelFeatureServices::GetOpenTransactionRef() {
    return std::make_unique<TransactionRef>(GetTransactionManagerRef(), /*isGroup=*/false);
}

std::unique_ptr<TransactionRef> DataModelFeatureServices::GetOpenGroupTransactionRef() {
    return std::make_unique<TransactionRef>(GetTransactionManagerRef(), /*isGroup=*/true);
}

}  // namespace orvane
