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

// The outer level keeps one transaction to undo; a second call changes nothing.
void DataModelFeatureServices::RecordTransactions() {
    GetTransactionManagerRef().StartRecording();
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
