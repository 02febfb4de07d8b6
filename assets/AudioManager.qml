import QtQuick3D
import Engine

Node {
    Behaviour {
        type: "AudioManager"
        fields: ({
                "MusicFmodEvent": "event:/Music/Music",
                "RaceFeedback": feedback,
                "_audioBankGroups": [{
                        "_audioBankSection": "Frontend",
                        "_soundBanks": ["Frontend", "Loopway", "VO"]
                    }, {
                        "_audioBankSection": "Gameplay",
                        "_soundBanks": ["Race", "Raillex", "VO", "Slingshot"]
                    }, {
                        "_audioBankSection": "Loopway",
                        "_soundBanks": ["Loopway", "VO"]
                    }, {
                        "_audioBankSection": "FreePlay",
                        "_soundBanks": ["Loopway", "Slingshot", "VO"]
                    }, {
                        "_audioBankSection": "AgileMode",
                        "_soundBanks": ["Loopway", "AgileMode", "VO"]
                    }, {
                        "_audioBankSection": "Raillex",
                        "_soundBanks": ["Loopway", "Raillex", "VO"]
                    }, {
                        "_audioBankSection": "AR",
                        "_soundBanks": ["AR"]
                    }]
            })
    }
    Behaviour {
        id: feedback
        type: "AudioManagerRaceFeedback"
        fields: ({
                "Countdown": "event:/Race/Countdown",
                "BoostButtonDownUnavailble": "event:/Boost/Boost_Unavailable",
                "Boosting": "event:/Boost/Boosting",
                "BoostInitiate": "event:/Boost/Boost_Initiate"
            })
    }
}
