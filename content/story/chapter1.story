# Chapter 1: the village, the misty forest and the river (steps 0 to 199).
# Format: see docs/content.md. A step without image= keeps the picture above it.

[0] image=story_village_dusk sound=story_wind
In the valley of Lumen the lanterns go out one by one, and every evening the dark comes a little sooner. This is the story of Talune.
1: Begin -> 1
2: Hear the legend -> 97

[97] image=story_map sound=story_chime
Long ago, all the light of the valley lived in one flame. Then Vuzeza raised a wall in the north and drew the light behind it.
1: And then? -> 98

[98]
They say one small flame still burns somewhere, waiting for a brave heart to carry it over the wall.
1: Begin -> 1

[1] image=story_companion entry=name->2
Talune is not alone tonight. Her oldest friend is waiting at the door. What is the friend's name?

[2] image=story_village_dusk sound=story_door
Talune opened the door. Her friend stood in the cold, holding two cups of tea and looking at the dark sky.
1: Go on -> 3

[3] uses=name
"Another lantern went out on the hill," said her friend $. "Grandmother is asking for you. She says it is time."
1: Go to Grandmother -> 4
2: Drink the tea first -> 96

[96]
They drank the tea on the doorstep, quickly, while it was still warm. Then they walked to the square together.
1: Go on -> 4

[4] image=story_village_square sound=story_bell
Grandmother waited by the old well. The bell above her rang once, though no one pulled the rope.
1: Go on -> 5

[5]
"The last true flame sleeps in my lantern," said Grandmother. "Carry it to the wall of Vuzeza, and wake the dawn."
1: I will go -> 6
2: Why me? -> 9

[6]
Grandmother smiled, and her wrinkles caught the light like little rivers. "I knew you would say that."
1: Go on -> 7

[7] image=story_lantern sound=story_chime
She placed the lantern in Talune's hands. Inside, a small amber flame turned slowly, as if it were looking at her.
1: Go on -> 8

[8]
"It is heavier than it looks," said Grandmother. "Light always is. Keep it close, and it will keep you."
1: Go on -> 12

[9]
"Because you still ask questions," said Grandmother. "The flame likes a heart that wonders."
1: Go on -> 10

[10]
"And because I am too old for long roads. My knees would not climb one hill, and the wall is many hills away."
1: Go on -> 11

[11] image=story_lantern sound=story_chime
She put the lantern in Talune's hands. The flame inside leaned toward her, like a flower toward the sun.
1: Go on -> 12

[12] image=story_lantern
The lantern was warm, warmer than it should be. Talune held it close and felt her fear grow a little smaller.
1: Go on -> 13

[13] image=story_village_dusk sound=story_footsteps
At the village gate Talune looked back once. Windows glowed weakly behind her, like tired eyes.
1: Walk on -> 14

[14] image=story_companion
Her friend walked beside her, carrying a bag of bread and a rope. "You did not think I would let you go alone?"
1: Thank you -> 16
2: It may be dangerous -> 15

[15]
"Then it will be dangerous for two," said her friend, and laughed, and the laugh made the night feel smaller.
1: Go on -> 16

[16] image=story_map
Two roads led north: the long road by the fields, and the old shortcut through the orchard.
1: The field road -> 17
2: The orchard -> 20

[17] image=story_fields sound=story_wind
The field road was wide and empty. Scarecrows stood in the dark, their straw arms lifted as if to wave goodbye.
1: Wave back -> 18
2: Walk faster -> 19

[18]
Talune waved. The wind moved the straw arms, and for a moment she was sure one scarecrow waved back.
1: Go on -> 23

[19]
They walked faster, not looking at the scarecrows. Neither of them said a word until the fields were behind them.
1: Go on -> 23

[20] image=story_forest_path sound=story_creak
The orchard trees were bent and old. Their branches creaked, and a few last apples glowed red in the lantern light.
1: Pick an apple -> 21
2: Keep to the path -> 22

[21]
Talune picked two apples and gave one to her friend. They were sweet and cold, like the end of summer.
1: Go on -> 23

[22]
They kept to the path. The branches reached down, but never quite touched them, as if the trees were being polite.
1: Go on -> 23

[23] image=story_forest_mist sound=story_wind
At last the roads met again at the edge of the forest. A white mist lay between the birches, thick as milk.
1: Go on -> 24

[24] wait=8->25
The lantern flickered. Talune and her friend stood very still and listened to the forest breathe.
1: Step inside -> 25

[25] sound=story_owl
Somewhere in the mist an owl called twice. Then something small moved in the ferns, something that glowed.
1: Look closer -> 26
2: Call out -> 27

[26]
Talune lifted the lantern. Two amber eyes looked back at her, round and curious, from under a fern.
1: Go on -> 28

[27]
"Hello?" Talune called. The ferns went still. Then two amber eyes peeked out, round and curious.
1: Go on -> 28

[28] image=story_fox_cub sound=story_chime
A fox cub stepped out. Its fur shone like embers, and it sniffed the lantern as if it knew the flame.
1: Go on -> 29

[29] entry=pet->30
The cub sat down at Talune's feet and would not leave. It needs a name. What will Talune call it?

[30] image=story_forest_mist sound=story_footsteps
The fox cub trotted ahead into the forest, its tail held high like a small torch in the mist.
1: Follow the fox -> 31

[31] uses=pet
"Little $ knows the way," said Talune. Her friend was not so sure, but followed anyway.
1: Go on -> 32

[32] image=story_forest_path
The path narrowed between roots and ferns. The mist rose to their knees, then to their waists.
1: Go on -> 33

[33] sound=story_heartbeat mute
The forest grew very quiet. Even the wind had stopped. Talune could hear her own heart.
1: Go on -> 34

[34]
The lantern's flame shrank. It turned from amber to a thin, pale blue, and the mist crept closer.
1: Go on -> 35

[35] shake=36 mute
The flame is almost gone! Shake the lantern to wake it before the dark closes in.
1: Shake the lantern

[36] image=story_lantern sound=story_magic
The flame jumped up, bright and angry, and the mist pulled back like a cat from cold water.
1: Go on -> 37

[37] uses=name
"What was that?" Her friend $ had gone pale in the new light. "The forest does not want us here," said Talune.
1: Go on -> 38

[38] image=story_forest_path
The path split around a fallen oak. On the left, water murmured. On the right, the ground rose toward the hills.
1: Go left -> 39
2: Go right -> 42

[39] sound=story_river
On the left a stream ran over white stones. They drank the cold water and filled their bottles.
1: Go on -> 40

[40]
In the stream Talune saw her face, and behind it, for one moment, another face: pale and round and sad.
1: Look again -> 41
2: Walk away -> 45

[41]
When she looked again, there was only water. The fox cub growled softly at the stream, then ran on.
1: Go on -> 45

[42] sound=story_wind
On the right the path climbed over roots like stairs. From the top they saw the mist below, a white sea.
1: Go on -> 43

[43]
Far away, beyond the mist, a thin blue line glowed on the horizon. It did not look like dawn.
1: What is it? -> 44

[44]
"The wall," said her friend quietly. "The wall of Vuzeza. It is farther than I thought."
1: Go on -> 46

[45] image=story_forest_mist
The stream ran on into a hollow full of mist. The fox cub was waiting on a white stone in the water, wagging its bright tail.
1: Go on -> 47

[46] uses=pet
They climbed down from the ridge into a hollow full of mist. "Good fox $," said Talune when the cub ran to meet her, and it licked her fingers, warm as tea.
1: Go on -> 47

[47] wait=9->48
They rested a moment on a mossy log. The mist moved around them slowly, like breath on a window.
1: Stand up -> 48

[48] image=story_forest_path sound=story_owl
Deeper in the forest the birches grew so tall that their tops were lost in the white. The owl called again.
1: Go on -> 49

[49] image=story_ghosts sound=story_chime
Lights appeared between the trees, soft and round, floating at the height of a child's head.
1: Look closer -> 50

[50]
They were ghosts: small round ghosts, with hollow eyes and gentle faces, drifting in the mist like dandelion seeds.
1: Go on -> 51

[51] sound=story_heartbeat
The ghosts gathered around the lantern. They did not touch it. They only looked, hungry and sad.
1: Say hello -> 52
2: Hide the lantern -> 55

[52]
"Hello," said Talune. The ghosts bobbed up and down. One of them pointed a misty hand deeper into the forest.
1: Follow the ghosts -> 53
2: Follow the fox -> 61

[53] sound=story_wind
Talune followed the ghosts. They floated ahead, always a little too far, always waiting for her to catch up.
1: Go on -> 54

[54]
The trees grew strange and the path vanished. When Talune turned around, her friend was a shadow in the mist.
1: Go on -> 57

[55]
Talune hid the lantern under her coat. The forest went dark at once, and the ghosts came closer, curious.
1: Go on -> 56

[56]
"Don't hide it," whispered her friend. "They are not dangerous. They are cold." The ghosts bobbed, as if to agree.
1: Go on -> 52

[57] sound=story_heartbeat mute
"Wait for me!" called her friend. The ghosts laughed, a sound like glass bells, and drifted into the white.
1: Go on -> 58

[58]
Talune stood alone among the trees. Every direction looked the same. The lantern was the only warm thing left.
1: Call for the fox -> 59
2: Stay still -> 60

[59] uses=pet
"Little fox $! Where are you?" Talune shouted. From far away came a small, sharp bark, and a glow ran toward her through the ferns.
1: Go on -> 61

[60] wait=9->59
Talune stood still and held her breath. Grandmother always said: when you are lost, let the light find you.
1: Call for the fox -> 59

[61] image=story_forest_path sound=story_footsteps
The fox cub led her back to the path. Her friend was there, out of breath, and hugged her hard.
1: Go on -> 62

[62] uses=name
Her friend held her sleeve and would not let go. "Never do that again." "I won't, dear $," said Talune. The ghosts watched from a distance.
1: Go on -> 63

[63] image=story_ghosts
One small ghost stayed behind when the others drifted off. It hovered near the lantern, shy and shivering.
1: Let it warm itself -> 64
2: Send it away -> 66

[64] sound=story_chime
Talune held the lantern out. The little ghost came close and warmed its misty hands. It glowed a bit brighter.
1: Go on -> 65

[65]
"Thank you," it whispered, in a voice like wind in a keyhole. "The flame remembers us. We were lantern-keepers once."
1: Go on -> 68

[66]
"Go on, shoo," said Talune gently. The ghost bowed, sad but polite, and floated back toward the others.
1: Go on -> 67

[67]
As it left, it whispered: "We were lantern-keepers once. Beware the stones in the clearing. They were made to guard the light, and they do not sleep."
1: Go on -> 69

[68]
"Beware the stones in the clearing," said the ghost. "They were made to guard the light. Now they guard nothing."
1: Go on -> 69

[69] image=story_forest_mist sound=story_wind
The ghosts were gone. The mist grew thinner, and between the branches a few stars appeared, pale and far.
1: Go on -> 70

[70]
"We should rest," said her friend. "Even heroes sleep." Talune wanted to argue, but she yawned instead.
1: Make a fire -> 71
2: Walk a little more -> 74

[71] image=ma9 sound=story_fire
They made a small fire between two roots. The fox cub curled up next to it and its fur glowed brighter.
1: Go on -> 72

[72] uses=name
By the fire her friend $ told an old story about a girl who caught a falling star in a bucket. Talune laughed for the first time that day.
1: Go on -> 73

[73] wait=7->77
The fire crackled. The lantern hummed. One by one, their eyes closed.
1: Sleep -> 77

[74] image=story_forest_path sound=story_footsteps
They walked on for an hour, until their feet hurt and the path began to spin. At last they sat down under an oak.
1: Go on -> 75

[75]
There was no fire, only the lantern between them. Its small light was enough to keep the cold away.
1: Go on -> 76

[76] wait=9->79
The fox cub crept into Talune's lap. She wanted to keep watch, but sleep came like a soft blanket.
1: Sleep -> 79

[77] image=story_lantern sound=story_chime
Talune dreamed of her mother, who had been a lantern-keeper too. In the dream her mother said: "Follow the stones."
1: Go on -> 78

[78] image=story_forest_mist sound=story_birds
She woke to grey light and birdsong. The fire was cold ash. They ate the last of the bread beside it, shared it with the fox, and went to look for the path.
1: Go on -> 81

[79] image=story_lantern sound=story_chime
Under the oak Talune dreamed of her mother, who had been a lantern-keeper too. Her mother pointed into the dark and said: "Follow the stones."
1: Go on -> 80

[80] image=story_forest_mist sound=story_birds
She woke stiff with cold. Her friend sat by the lantern, red-eyed. "I watched it all night. It never went out." They ate the last of the bread and went to look for the path.
1: Go on -> 81

[81] image=story_forest_path
Near the path they found a line of small stones, white and round, leading away between the trees.
1: Follow the stones -> 82
2: Keep to the path -> 84

[82] sound=story_footsteps
Talune followed the stones, remembering her dream. They led straight on, one stone every ten steps, like a promise.
1: Go on -> 83

[83]
The stones led to a stream, and over it, and up a gentle hill where the mist was thin and silver.
1: Go on -> 86

[84]
They kept to the path, but it wound in circles. Twice they passed the same crooked birch.
1: Go on -> 85

[85]
"We are going in circles," said her friend. "Maybe the stones knew the way." They went back and followed them.
1: Go on -> 82

[86] sound=story_wind
At the top of the hill the trees stepped back, as if making room for something old.
1: Go on -> 87

[87] image=story_forest_clearing sound=story_owl
A round clearing lay open to the sky. Tall stones stood in a circle, grey and mossy, and in the middle grew no grass.
1: Go on -> 88

[88]
The air in the clearing was still and cold. The lantern's flame pointed straight at the biggest stone.
1: Go closer -> 89
2: Wait and watch -> 91

[89] sound=story_creak
Talune walked toward the big stone. Under the moss she saw carvings: lanterns, stars, and a face with closed eyes.
1: Touch the carving -> 90
2: Step back -> 91

[90] sound=story_magic
When she touched the face, the stone was warm. Deep inside, something turned over, like a sleeper in a bed.
1: Go on -> 91

[91] wait=8->92
Nothing moved. The fox cub pressed itself against Talune's legs and would not go any closer.
1: Go on -> 92

[92] uses=name
"Maybe we should go around," said her friend $. Talune nodded. But the path out of the clearing was gone.
1: Go on -> 93

[93] image=story_forest_mist
Where the path had been stood a wall of mist, thick and white. The lantern could not light it.
1: Go on -> 94

[94] image=story_forest_clearing
"The ghost said the stones guard the light," said Talune. "Maybe they want to see it."
1: Show the lantern -> 95
2: Hide it -> 99

[95]
She lifted the lantern toward the stones. At once the ground shook, and moss fell from the stones like rain.
1: Go on -> 99

[99] sound=story_thunder mute
The biggest stone cracked down the middle. Out of the crack came two glowing eyes, the colour of embers.
1: Go on -> 100

[100]
The stones rolled together with a sound like a mountain clearing its throat. They rose into one great shape.
1: Go on -> 101

[101] sound=story_heartbeat
A rock creature stood in the clearing, taller than a house. Its eyes fixed on the lantern.
1: Talk to it -> 102
2: Run -> 105

[102]
"We mean no harm," said Talune. Her voice shook. "We are only carrying the light to the wall."
1: Go on -> 103

[103] sound=story_creak
The creature's voice was slow, like stones at the bottom of a river. "THE LIGHT... MUST STAY..."
1: Go on -> 104

[104]
"It cannot stay," said Talune. "The valley is going dark." The creature raised one huge fist.
1: Go on -> 107

[105] sound=story_footsteps
They ran for the edge of the clearing, but the mist was as hard as a wall. There was no way out.
1: Go on -> 106

[106]
The creature turned toward them with the sound of a landslide. The fox cub stood in front of Talune and barked.
1: Go on -> 107

[107] uses=pet
"Leave my fox $ alone!" cried Talune. But the creature did not look at the fox. It looked only at the lantern.
1: Go on -> 108

[108] image=story_lantern sound=story_magic
The lantern grew hot in her hands. The flame rose and turned white, and the light pushed against the stone.
1: Go on -> 109

[109] image=story_forest_clearing
The creature stepped back, one heavy step, then another. Then it roared and came forward again.
1: Go on -> 110

[110] advert
"Throw stones!" shouted her friend, and picked one up from the ground. "Hit the eyes, where the light is!"
1: Fight -> 111
2: Wait -> 112

[111] sound=story_heartbeat mute
Talune picked up a stone. It fit her hand perfectly, as if it had been waiting for her.
1: Ready! -> 113

[112] wait=6->111
Talune hesitated. The creature's shadow fell over her like night.
1: Pick up a stone -> 111

[113] image=story_forest_clearing fight=stone_guardian win=114

[114] sound=story_magic
The last stone struck home. The creature's eyes flickered, and then it crumbled softly into a heap of sand and moss.
1: Go on -> 115

[115]
In the heap lay a small carved stone, warm as a living thing. On it was a lantern, and around it, tiny letters.
1: Read them -> 116

[116] image=story_lantern sound=story_chime
"To the keeper who carries the flame: the river will ask for a gift." Talune put the stone in her pocket.
1: Go on -> 117

[117] image=story_forest_clearing
The mist around the clearing parted like curtains. A path appeared, leading down toward the sound of water.
1: Go on -> 118

[118] uses=name
"You were brave," said her friend. "So were you, dear $," said Talune. The fox cub looked proud of them both.
1: Go on -> 119

[119] sound=story_wind
Before they left, Talune touched the sand where the creature had stood. "Sleep well," she whispered.
1: Go on -> 120

[120] image=story_forest_path sound=story_footsteps
The path ran downhill between old pines. The mist was thinner now, and the air smelled of water and reeds.
1: Go on -> 121

[121]
On the way they met an old tortoise crossing the path very slowly. It looked at the lantern and blinked.
1: Help it across -> 122
2: Step over it -> 124

[122]
Talune carried the tortoise to the other side. "Thank you," it said, which surprised everyone but the tortoise.
1: Go on -> 123

[123]
"The river is hungry tonight," said the tortoise. "Give it something you love, and it will let you pass."
1: Go on -> 125

[124]
They stepped over the tortoise carefully. It called after them: "The river will ask for a gift!"
1: Go on -> 125

[125] image=story_forest_mist
"Everyone keeps saying that," said her friend. "What gift? We have nothing but a rope and an empty bag."
1: Go on -> 126

[126]
Talune felt the carved stone in her pocket. It was still warm. She said nothing, but she held it tight.
1: Go on -> 127

[127] sound=story_rain
It began to rain, a fine cold rain that made the ferns shine. They pulled their hoods over their heads.
1: Find shelter -> 128
2: Walk through it -> 130

[128] image=story_forest_path
They sheltered under a big pine, where the ground was dry and smelled of needles. The rain whispered all around.
1: Go on -> 129

[129] wait=7->131
The fox cub shook itself and sprayed them both with water. Even Talune's friend had to laugh.
1: Go on -> 131

[130] sound=story_footsteps
They walked through the rain. Soon their boots were full of water, but the lantern stayed dry and bright.
1: Go on -> 131

[131] image=story_forest_mist
The rain stopped as quickly as it had started. Drops fell from the branches, each one catching a spark of light.
1: Go on -> 132

[132] uses=name
Talune's oldest friend $ sat down beside her on a wet root. "Talune, are you afraid?" Talune thought about it for a long time.
1: Yes -> 133
2: No -> 134

[133]
"Yes," she said. "But Grandmother says fear is only the heart checking that you still care." Her friend nodded.
1: Go on -> 135

[134]
"No," she said. Then she smiled. "That is not true. But I am less afraid with you here."
1: Go on -> 135

[135] image=story_forest_path sound=story_river
The sound of water grew louder. Through the last trees they saw a wide dark shine: the river.
1: Go on -> 136

[136] image=story_river_crossing sound=story_river
The river was wide and black and very quiet. Reeds stood along the bank like a crowd waiting for news.
1: Go on -> 137

[137] sound=story_wind
There was no bridge. Far to the left, a line of stepping stones crossed the water. To the right, a small light.
1: The stepping stones -> 138
2: The small light -> 150

[138] sound=story_footsteps
The stepping stones were flat and wet. The first ones were easy. The middle ones were far apart.
1: Jump -> 139
2: Go back -> 149

[139] sound=story_splash
Talune jumped. Her foot slipped on moss, and the carved stone fell from her pocket into the river.
1: Go on -> 140

[140] sound=story_river
The river swallowed it with a small sound, like a sigh of pleasure. Then the water went flat and still.
1: Go on -> 141

[141] sound=story_magic
Where the stone had fallen, new stones rose from the water, one after another, making a straight safe path.
1: Go on -> 142

[142] uses=name
"The river took the gift!" Talune's friend $ stared at the water. "It did not ask. It just took it." Talune nodded.
1: Cross the river -> 143

[143] image=story_river_crossing sound=story_footsteps
They crossed carefully, stone by stone. The fox cub jumped ahead, never once getting its paws wet.
1: Go on -> 144

[144]
On the far bank Talune looked back. The stones sank again, one by one, into the dark water.
1: Go on -> 145

[145] wait=8->146
"Thank you," Talune said to the river. The water did not answer, but a little wave touched the bank.
1: Go on -> 146

[146] image=story_river_ferry sound=story_river
Downstream, the small light they had seen was a ferry lantern, swinging on a pole. A tall figure stood beside it, watched them for a moment, and faded into the mist.
1: Go on north -> 160

[149]
Talune went back to the bank, her heart beating fast. Her friend held out a hand. "Together?" Together, they jumped.
1: Go on -> 139

[150] image=story_river_ferry sound=story_river
They walked toward the small light. It hung on a pole over a flat old ferry, and a tall grey figure waited beside it, silent as mist.
1: Go on -> 147

[147] sound=story_river
The figure poled them out onto the black water without a word. In the middle the river grew rough, and the carved stone burned in Talune's pocket.
1: Give it to the river -> 148

[148] sound=story_chime
Talune dropped the stone into the water. The river took it with a sigh and lay flat and still, and the ferry slid on to the far bank.
1: Go on -> 151

[151]
The ferryman was a ghost, taller than the others, with a long grey beard made of mist. He leaned on his pole.
1: Greet him -> 152
2: Stay back -> 153

[152]
"Good evening," said Talune. "Good evening," said the ferryman, "though it has been evening for a very long time."
1: Go on -> 154

[153]
Talune stayed back, but the ferryman saw her lantern anyway. "Ah," he said. "A keeper. At last."
1: Go on -> 154

[154] sound=story_chime
"I carried the keepers across this river for three hundred years," said the ferryman. "Then they stopped coming."
1: Why? -> 155
2: Go on -> 156

[155]
"Vuzeza," said the ferryman. "He was afraid of the dark, so he took all the light. Now everyone lives in the dark."
1: Go on -> 156

[156]
"There is a witch across the hills," said the ferryman. "She knew Vuzeza when he was a boy. Find her house."
1: Go on -> 157

[157] uses=pet
The fox cub sat in front of the ferryman and tilted its head. "Little $," said the ghost, "you have grown."
1: You know the fox? -> 158

[158]
"Everyone knows the ember-foxes," said the ferryman. "They follow the true flame. Where the fox goes, hope goes."
1: Go on -> 159

[159] wait=9->160
The ferryman lifted his lantern high, and its light pointed north, to the hills. Then he faded into the mist.
1: Go on -> 160

[160] image=story_map
North of the river the land rose into low hills. The fox cub trotted ahead, as if it already knew where they were going.
1: Go on -> 161

[161] image=story_forest_path sound=story_wind
They climbed the first hill in silence. From the top they saw the river behind them, a ribbon of dark glass.
1: Go on -> 162

[162] uses=name
"Look!" Her friend $ was pointing back the way they had come. In the village far behind them, one window was still lit.
1: Go on -> 163

[163]
"That is Grandmother's window," said Talune. "She is waiting for the dawn." She waved, though no one could see.
1: Go on -> 164

[164] image=story_forest_mist sound=story_owl
The night grew colder. The owl followed them from tree to tree, and the fox cub pretended not to notice it.
1: Go on -> 165

[165]
"Why does the owl follow us?" asked her friend. "Maybe it is lonely," said Talune. "Everyone is, in the dark."
1: Call the owl -> 166
2: Leave it be -> 168

[166] sound=story_owl
Talune held up the lantern. The owl landed on a branch above her and looked at the flame with huge gold eyes.
1: Go on -> 167

[167]
It dropped a feather at her feet, grey with a single stripe of amber. Talune put it in her hair.
1: Go on -> 169

[168]
They left the owl alone. After a while it flew ahead, and they saw it waiting on every hilltop, like a guide.
1: Go on -> 169

[169] image=story_forest_path
The path led through a valley of tall grass, silver in the lantern light. Crickets sang, very softly.
1: Go on -> 170

[170] advert
In the middle of the grass stood a signpost with three arms. All of them were blank.
1: Read it again -> 171
2: Ask the fox -> 172

[171]
Talune looked again. In the lantern light, letters appeared on one arm: "Witch. Mind the dogs. There are no dogs."
1: Go on -> 173

[172] uses=pet
"Which way, little fox $?" asked Talune. The fox cub sniffed each arm of the signpost and then trotted off where no arm pointed, between two grey rocks.
1: Follow the fox -> 180

[173] sound=story_footsteps
They took the left path. It was narrow and full of thistles, and it climbed for a long time.
1: Go on -> 174

[174] uses=name
A groan came from behind her: her poor friend $. "My feet are writing a letter of complaint." Talune laughed so hard she had to sit down.
1: Go on -> 175

[175] image=story_forest_mist
They rested on a flat rock. Below them the mist lay in the valleys like milk in bowls.
1: Go on -> 176

[176] wait=8->177
Talune looked at the lantern. The flame was smaller than it had been in the village. It was getting tired.
1: Go on -> 177

[177]
"Is it dying?" asked her friend. "No," said Talune, and hoped it was true. "It is only far from home. Like us."
1: Go on -> 178

[178] image=story_lantern sound=story_chime
She whispered to the flame, the way Grandmother did: an old song about the sun coming back. The flame listened.
1: Go on -> 179

[179]
It grew a little, just a little, enough to light their faces. Her friend put a hand on her shoulder.
1: Go on -> 186

[180] image=story_forest_path sound=story_wind
They followed the fox between the rocks. There was no path, only heather, and then bare grey rock climbing toward the clouds.
1: Go on -> 181

[181] sound=story_thunder
Far to the north, thunder rolled, and a cold blue flash lit the clouds for a moment.
1: Go on -> 182

[182] image=story_storm_wall
In that flash they saw it, far away: a long black line across the world. The wall of Vuzeza.
1: Go on -> 183

[183] uses=name
"It is so big," whispered her friend $. "How can one small flame fight that?" Talune had no answer.
1: Go on -> 184

[184] image=story_forest_mist
The fox cub pushed its head under Talune's hand. The flame in the lantern flickered, as if it were thinking.
1: Go on -> 185

[185]
"A flame does not fight," said Talune at last. "It shows the way. That is all a flame has ever done."
1: Go on -> 186

[186] sound=story_footsteps
They went down the other side of the hill. There, in a hollow full of twisted trees, they saw a chimney.
1: Go on -> 187

[187] image=story_witch_house sound=story_fire
A crooked house sat among the roots of an enormous tree. Smoke rose from its chimney, and its windows were green.
1: Go on -> 188

[188]
The garden was full of jars hanging from strings. In each jar, something glowed: a moth, a leaf, a drop of rain.
1: Knock on the door -> 189
2: Look in the window -> 191

[189] sound=story_door
Talune knocked. Nothing happened. She knocked again, and the door opened by itself with a long, lazy creak.
1: Go on -> 190

[190]
Inside it was warm and smelled of herbs. A kettle sang on the stove. But there was no one there.
1: Go on -> 193

[191]
Talune looked through a green window. Inside, a kettle sang on the stove, and a cat slept in an armchair.
1: Go on -> 192

[192]
The cat opened one eye and looked at Talune. Then it yawned and closed it again. Behind her, the door creaked open.
1: Go on -> 193

[193] image=story_witch_garden sound=story_chime
"Who walks in my garden with a keeper's lantern?" said a voice behind them. It was old, and not unkind.
1: Turn around -> 194

[194] image=witch
A tall woman stood between the glowing jars. She wore a hat as crooked as her house, and her eyes were tired.
1: Go on -> 195

[195]
"My name is Talune," said Talune. "I carry the last true flame. I am taking it to the wall."
1: Go on -> 196

[196]
The witch looked at the flame for a long time. "So," she said softly. "It has come to this. Come in, children."
1: Go on -> 197

[197] image=story_witch_house sound=story_fire
They sat by the stove. The witch gave them soup, and the fox cub a bowl of milk, and the lantern a shelf of its own.
1: Go on -> 198

[198] uses=name
Soon Talune's friend $ was asleep, the spoon still in hand. Talune stayed awake, watching the witch's sad face.
1: Go on -> 199

[199] wait=10->200
Outside, the wind began to blow, and the jars in the garden clinked like far bells. The first part of the journey was over.
1: Go on -> 200
